#include <gtest/gtest.h>

#include "PlayHubTest.h"
#include "game/campaign/Campaign.h"
#include "game/finder/SimpleFinders.h"
#include "game/hero/HeroChooser.h"
#include "game/manager/BattleDecks.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/starter/StarterHooks.h"
#include "game/starter/TrainingGameStarter.h"
#include "heroes/options/HeroOptionList.h"
#include "heroes/options/PlayerOptionHero.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/loop/Loop.h"
#include "play/quick/QuickGamePage.h"
#include "play/single/SinglePlayPage.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/button/Button.h"
#include "ui/content/LoadingPanel.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/SkinParts.h"
#include "ui/window/WindowManager.h"

namespace qv::test {
namespace {

class SinglePlayAndQuickGameTest : public PlayHubTest {
 protected:
  template <class P>
  std::shared_ptr<P> page() {
    return std::dynamic_pointer_cast<P>(section()->page());
  }
  std::shared_ptr<HeroOptionList> selector() {
    auto single = page<SinglePlayPage>();
    return single ? std::dynamic_pointer_cast<HeroOptionList>(single->heroChooser()) : nullptr;
  }
  void openSinglePlayWith(Json heroes) {
    openInLobby("SinglePlayPage");
    ASSERT_TRUE(answer("profile:getHeroList", true, heroes));
    settle();
  }
};

TEST_F(SinglePlayAndQuickGameTest, TheOnlyHeroIsChosenAndSeveralWaitForAChoice) {
  auto manager = AppManager::managers().get<GameManager>();
  openSinglePlayWith(Json::array({hero(7)}));
  ASSERT_TRUE(selector());
  ASSERT_EQ(selector()->rows().size(), 1u);
  EXPECT_EQ(manager->hero()->id, 7);
  EXPECT_TRUE(selector()->checkSelectedHero());
  // Choosing a hero asks for its daily campaign.
  EXPECT_EQ(sentOf("play.dailyCampaign:getCampaign").back().data, Json({{"heroId", 7}}));

  manager->setBattleHero(nullptr);
  SectionManager::moveToPage("HomePage");
  settle();
  openSinglePlayWith(Json::array({hero(7), hero(8)}));
  ASSERT_EQ(selector()->rows().size(), 2u);
  for (const auto& row : selector()->rows()) EXPECT_FALSE(row->active());
  EXPECT_FALSE(selector()->checkSelectedHero());
  selector()->rows()[1]->tap();
  EXPECT_EQ(manager->hero()->id, 8);
  EXPECT_TRUE(selector()->rows()[1]->active());
  EXPECT_FALSE(selector()->rows()[0]->active());
}

// A daily campaign that answers for a hero chosen before the current one is dropped.
// A list taller than the column scrolls: each row shrinks to what the bar leaves and ends before it.
// The selector shows a progress window while its heroes load, and each row's rank mark follows the
// hero's ranking position.
TEST_F(SinglePlayAndQuickGameTest, TheSelectorShowsItsLoadingAndEachRowsRank) {
  openInLobby("SinglePlayPage");
  ASSERT_TRUE(selector());
  ASSERT_TRUE(selector()->progressWindow()) << "the heroes are loading";
  EXPECT_FALSE(selector()->progressWindow()->closed());
  ASSERT_TRUE(answer("profile:getHeroList", true,
                     Json::array({hero(7, 3, {{"position", "-"}}), hero(8, 3, {{"position", 4}})})));
  settle();
  EXPECT_FALSE(selector()->progressWindow());
  ASSERT_EQ(selector()->rows().size(), 2u);
  int frames[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    auto rank = SkinParts::find<MovieClip>(selector()->rows()[i]->graphic(), "rank");
    ASSERT_TRUE(rank) << i;
    frames[i] = rank->currentFrame();
  }
  EXPECT_EQ(frames[0], 1) << "the server's own \"-\"";
  EXPECT_EQ(frames[1], 2);
}

TEST_F(SinglePlayAndQuickGameTest, EveryHeroRowEndsBeforeTheScrollBar) {
  openSinglePlayWith(Json::array({hero(7), hero(8), hero(9)}));
  auto scroller = std::dynamic_pointer_cast<ScrollableLayout>(selector()->item());
  ASSERT_TRUE(scroller && scroller->scrollBar()->skin());
  const auto& space = *uiLayer();
  const Rect bar = scroller->scrollBar()->skin()->getBounds(space);
  ASSERT_EQ(selector()->rows().size(), 3u);
  for (const auto& row : selector()->rows()) {
    const Rect drawn = row->graphic()->getBounds(space);
    EXPECT_LE(drawn.x + drawn.width, bar.x + 0.5);
    EXPECT_NEAR(row->width(), drawn.width, 0.5) << "the row's size follows its drawing";
  }
}

TEST_F(SinglePlayAndQuickGameTest, TheDailyCampaignFollowsTheHeroChosenLast) {
  openSinglePlayWith(Json::array({hero(7), hero(8)}));
  selector()->rows()[0]->tap();
  auto forSeven = sentOf("play.dailyCampaign:getCampaign").back();
  selector()->rows()[1]->tap();
  EXPECT_TRUE(page<SinglePlayPage>()->tileHolder()->preloading());
  reply(forSeven, true, {{"campaign", {{"id", 1}, {"name", "Border Wars"}}}});
  EXPECT_FALSE(page<SinglePlayPage>()->dailyCampaign());
  answer("play.dailyCampaign:getCampaign", true, {{"campaign", {{"id", 2}, {"name", "Frost Keep"}}}});
  ASSERT_TRUE(page<SinglePlayPage>()->dailyCampaign());
  EXPECT_EQ(page<SinglePlayPage>()->dailyCampaign()->id, 2);
  EXPECT_TRUE(page<SinglePlayPage>()->tileHolder()->item());
  // A failure leaves the holders empty and still.
  selector()->rows()[0]->tap();
  answer("play.dailyCampaign:getCampaign", false);
  EXPECT_FALSE(page<SinglePlayPage>()->tileHolder()->preloading());
  EXPECT_FALSE(page<SinglePlayPage>()->tileHolder()->item());
}

TEST_F(SinglePlayAndQuickGameTest, TrainingStartsAnAiSearchForTheChosenHeroThatReturnsHere) {
  StarterHooks::hooks().aiFinder = [] { return std::make_shared<AiFinder>(); };
  openSinglePlayWith(Json::array({hero(7), hero(8)}));
  auto single = page<SinglePlayPage>();
  TrainingGameStarter::resetForTesting();
  // Without a choice nothing is asked of the server.
  clickOn(single->trainingButton());
  EXPECT_TRUE(sentOf("play:getActiveCharacters").empty());
  selector()->rows()[1]->tap();
  clickOn(single->trainingButton());
  ASSERT_TRUE(answer("play:getActiveCharacters", true, Json::array({{{"id", 4}}, {{"id", 5}}})));
  ASSERT_TRUE(answer("play:getAiDifficulties", true, Json::array({{{"code", "easy"}}})));
  // The training dialog offers the opponent and the difficulty; its OK starts the search.
  auto dialog = std::dynamic_pointer_cast<ResizeableAlertWindow>(WindowManager::topModalWindow());
  ASSERT_TRUE(dialog);
  MouseEvent click(MouseEvent::kClick, true);
  dialog->okButton()->dispatchEvent(click);
  auto found = sentOf("findAiGame");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].data.value("heroId", 0), 8);
  ASSERT_TRUE(manager()->finder());
  EXPECT_EQ(manager()->finder()->returnToPageName, "SinglePlayPage");
  StarterHooks::hooks().aiFinder = {};
}

// The page starts the search once and follows it: a page opened again during the search sends
// nothing, a found game disables the stop, and the stop ends the search and opens the play page.
TEST_F(SinglePlayAndQuickGameTest, TheQuickGamePageStartsFollowsAndStopsTheSearch) {
  context().setStage(853, 480);  // a 1280 x 720 screen at scale 1.5
  manager()->updateHeroList(Json::array({hero(7)}), true);
  manager()->setBattleHero(manager()->getHeroById(7));
  openInLobby("QuickGamePage");
  EXPECT_EQ(sentOf("startQuickGameSearch").size(), 1u);
  EXPECT_EQ(sentOf("startQuickGameSearch")[0].data, Json({{"heroId", 7}}));
  EXPECT_EQ(manager()->pageName(), "QuickGamePage");
  SectionManager::moveToPage("HomePage");
  settle();
  openInLobby("QuickGamePage");
  EXPECT_EQ(sentOf("startQuickGameSearch").size(), 1u);
  auto quick = page<QuickGamePage>();
  ASSERT_TRUE(quick);
  EXPECT_FALSE(quick->stopButton()->disabled());
  EXPECT_FALSE(quick->opponentHolder()->item());
  quickGame()->gameFound({{"opponent", hero(30, 4)}, {"enemy", {{"id", 102}, {"name", "bob"}}}});
  EXPECT_TRUE(quick->stopButton()->disabled());
  ASSERT_TRUE(quick->opponentHolder()->item());
  // The opponent's panel fits the place kept for it.
  auto panel = std::dynamic_pointer_cast<Panel>(quick->opponentHolder()->item());
  ASSERT_TRUE(panel && panel->graphic());
  auto shown = panel->graphic();
  EXPECT_GT(shown->height(), quick->opponentHolder()->height() / 2);
  EXPECT_LE(shown->width(), quick->opponentHolder()->width() + 0.5);
  EXPECT_LE(shown->height(), quick->opponentHolder()->height() + 0.5);

  quickGame()->searching = true;
  quickGame()->found = false;
  quickGame()->stopped = false;
  quick->stopButton()->setDisabled(false);
  clickOn(quick->stopButton());
  settle();
  EXPECT_EQ(sentOf("stopQuickGameSearch").size(), 1u);
  EXPECT_EQ(pageName(), "PlayPage");
  EXPECT_EQ(manager()->pageName(), "PlayPage");
}

// The page follows the finder's real state: reopened during a found game's countdown it leaves
// that battle's state alone, and a game dropped after the countdown asked for it brings the page
// back to searching with its stop button usable.
TEST_F(SinglePlayAndQuickGameTest, TheQuickGamePageFollowsAFoundGameAndItsDrop) {
  context().setStage(853, 480);
  manager()->updateHeroList(Json::array({hero(7)}), true);
  manager()->setBattleHero(manager()->getHeroById(7));
  openInLobby("QuickGamePage");
  quickGame()->gameFound({{"opponent", hero(30, 4)}, {"enemy", {{"id", 102}, {"name", "bob"}}}});
  manager()->decks().drawCount = 2;
  SectionManager::moveToPage("HomePage");
  settle();
  openInLobby("QuickGamePage");
  EXPECT_EQ(manager()->decks().drawCount, 2) << "the found game was not cleaned away";
  EXPECT_EQ(manager()->finder(), quickGame());
  auto quick = page<QuickGamePage>();
  ASSERT_TRUE(quick);
  EXPECT_TRUE(quick->stopButton()->disabled());
  EXPECT_TRUE(quick->opponentHolder()->item());

  Loop::main().advance(std::chrono::milliseconds(4000));
  EXPECT_EQ(sentOf("createRankingGame").size(), 1u);
  quickGame()->gameDropped({{"drop", 0}});
  settle();
  EXPECT_EQ(sentOf("startQuickGameSearch").size(), 2u) << "the player searches again";
  EXPECT_TRUE(quickGame()->isSearching);
  EXPECT_FALSE(quick->stopButton()->disabled());
  EXPECT_FALSE(quick->opponentHolder()->item());
  clickOn(quick->stopButton());
  settle();
  EXPECT_EQ(pageName(), "PlayPage");
}

}  // namespace
}  // namespace qv::test
