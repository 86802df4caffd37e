/*
 * Runs the organizer pages in the lobby against scripted replies: collecting after a battle,
 * editing a deck, salvaging the stash and placing new cards. Each of them loads its cards with a
 * request, builds an organizer from the reply and saves what was swiped. They differ in when they
 * leave: collecting and placing new cards go without waiting for the save, whereas the deck editor
 * and salvage stay until the server has accepted it. The tests therefore take care whether they
 * check the page name before or after answering.
 */
#include <gtest/gtest.h>

#include "OrganizerTest.h"
#include "core/section/BaseSection.h"
#include "game/finder/GameFinder.h"
#include "heroes/organizer/CollectCards.h"
#include "heroes/organizer/OrganizeHeroCards.h"
#include "heroes/organizer/OrganizeHeroCollectorDeck.h"
#include "heroes/organizer/SalvageStashedCards.h"
#include "hud/result/RewardWindow.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/content/HeaderPanel.h"

namespace qv::test {
namespace {

class OrganizerPagesTest : public OrganizerTest {
 protected:
  OrganizerPagesTest() {
    // The 55 is the active deck, used when the page parameters name none.
    hero = std::make_shared<Hero>(heroRow(7, {{"deckSize", 10}, {"sameCards", 2}, {"hero_deck_id", 55}}));
    openInLobby("HomePage");
  }
  // Null when the current page is not an organizer page, for instance after it has moved on.
  std::shared_ptr<OrganizerPage> page() {
    return std::dynamic_pointer_cast<OrganizerPage>(section()->page());
  }
  template <class T>
  bool boxOpen() {
    // A window can still be in the list after it was closed, so the closed ones are passed over.
    for (const auto& window : WindowManager::windows())
      if (std::dynamic_pointer_cast<T>(window) && !window->closed()) return true;
    return false;
  }
  // Presses OK on the box on top.
  void okOnTop() {
    auto box = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
    // A fatal assertion in a helper ends just the helper, so the calling test carries on after
    // this failure.
    ASSERT_TRUE(box);
    MouseEvent click(MouseEvent::kClick, true);
    box->okButton()->dispatchEvent(click);
    settle();
  }
  Params heroParams(Params more = {}) {
    more.set("hero", hero);
    // The page to leave for is HomePage unless the test names its own.
    if (!more.has("backPage")) more.set("backPage", "HomePage");
    return more;
  }

  std::shared_ptr<Hero> hero;
};

TEST_F(OrganizerPagesTest, CollectingWithoutPlayedCardsGoesStraightToTheReturnPage) {
  auto finder = std::make_shared<GameFinder>();
  finder->returnToPageName = "WelcomePage";
  manager()->setFinder(finder);
  // An empty list of played cards and a failed load must end alike: no organizer, no progress
  // window, and on to the return page.
  for (bool fails : {false, true}) {
    SCOPED_TRACE(fails ? "the load failed" : "nothing played");
    openInLobby(CollectCards::kName);
    ASSERT_TRUE(page());
    EXPECT_TRUE(page()->loadingShown());
    ASSERT_TRUE(
        answer("play:getPlayedCards", !fails, {{"played", Json::array()}, {"collected", cards(9, 2)}}));
    settle();
    EXPECT_EQ(pageName(), "WelcomePage");
    EXPECT_FALSE(boxOpen<ProgressWindow>());
    // Going back from the return page must not run into the collecting page again.
    for (const auto& entry : section()->pagesHistory()) EXPECT_NE(entry.name, CollectCards::kName);
    openInLobby("HomePage");
  }
}

TEST_F(OrganizerPagesTest, CollectingSavesTheSwipedCardsAndLeavesAtOnce) {
  // The battle hero supplies the limits: one card is in the deck of 3, so exactly two swipes fit.
  manager()->setBattleHero(std::make_shared<Hero>(heroRow(7, {{"deckSize", 3}, {"sameCards", 2}})));
  auto finder = std::make_shared<GameFinder>();
  finder->returnToPageName = "WelcomePage";
  manager()->setFinder(finder);
  openInLobby(CollectCards::kName);
  answer("play:getPlayedCards", true,
         {{"played", join({cards(1, 2, "p"), cards(2, 1, "p")})}, {"collected", cards(9, 1)}});
  settle();
  ASSERT_TRUE(page() && page()->organizer());
  auto& organizer = *page()->organizer();
  EXPECT_EQ(organizer.collectorHeader()->description(), "(1/3)") << "the hero's limits";
  organizer.swipeStack(organizer.dismissZone().findStack(1));
  organizer.swipeStack(organizer.dismissZone().findStack(2));
  EXPECT_EQ(organizer.collectorHeader()->description(), "(3/3)");
  organizer.done();
  auto saved = sentOf("play:saveCardCollection");
  ASSERT_EQ(saved.size(), 1u);
  // Swipes take the last card of a stack: p1-1 leaves and p1-0 stays behind. The moved cards
  // follow the collected one in the order of the swipes.
  EXPECT_EQ(saved.back().data, (Json{{"leftCards", {"p1-0"}}, {"cards", {"u9-0", "p1-1", "p2-0"}}}));
  settle();
  EXPECT_EQ(pageName(), "WelcomePage") << "left while the save runs";
  answer("play:saveCardCollection", false);
  settle();
  // The save outlives its page, so the message has to appear over whichever page is open by then.
  EXPECT_TRUE(WindowManager::topModalWindow()) << "the failure is told after leaving";
}

TEST_F(OrganizerPagesTest, TheDeckEditorLoadsTheActiveDeckAndLeavesOnlyOnceSaved) {
  openInLobby(OrganizeHeroCollectorDeck::kName, heroParams());
  auto load = sentOf("hero:getHeroProfileCards");
  ASSERT_EQ(load.size(), 1u);
  // Deck 55 comes from the hero, since heroParams() passes no deck.
  EXPECT_EQ(load.back().data, (Json{{"heroId", 7}, {"deckId", 55}, {"compress", 1}}))
      << "no deck: the active one";
  // The second stash row holds only uid and id, because the request asked for compressed rows. It
  // must still join the stack of the first.
  answer("hero:getHeroProfileCards", true,
         {{"collection", cards(9, 2)},
          {"stash", Json::array({{{"uid", "s1"}, {"id", 1}, {"code", "c1"}, {"name", "One"}},
                                 {{"uid", "s2"}, {"id", 1}}})}});
  settle();
  ASSERT_TRUE(page()->organizer());
  auto organizer = page()->organizer();
  EXPECT_EQ(organizer->dismissZone().findStack(1)->cards.size(), 2u) << "the compressed row completed";
  EXPECT_TRUE(organizer->doneButton()->disabled());
  organizer->swipeStack(organizer->dismissZone().findStack(1));
  // A single swipe is enough to enable the button.
  EXPECT_FALSE(organizer->doneButton()->disabled());
  organizer->done();
  EXPECT_TRUE(page()->savingShown());
  EXPECT_EQ(sentOf("hero:saveCardCollection").back().data,
            (Json{{"heroId", 7}, {"deckId", 55}, {"leftCards", {"s1"}}, {"cards", {"u9-0", "u9-1", "s2"}}}));
  // Refusing the save first shows that the page takes down its saving display and stays, with the
  // swiped cards in place for the second try.
  answer("hero:saveCardCollection", false);
  settle();
  EXPECT_FALSE(page()->savingShown());
  EXPECT_EQ(pageName(), OrganizeHeroCollectorDeck::kName) << "a failed save stays";
  organizer->done();
  answer("hero:saveCardCollection", true, {{"cards", 3}});
  settle();
  EXPECT_EQ(pageName(), "HomePage");
}

TEST_F(OrganizerPagesTest, SalvageAsksBeforeDroppingMovesUntilTheServerTookThem) {
  openInLobby("WelcomePage");
  openInLobby(SalvageStashedCards::kName, heroParams());
  EXPECT_EQ(sentOf("hero:getHeroProfileStashedCards").back().data, (Json{{"heroId", 7}, {"compress", 1}}));
  answer("hero:getHeroProfileStashedCards", true, {{"stash", join({cards(1, 2, "s"), cards(2, 1, "s")})}});
  settle();
  auto organizer = page()->organizer();
  ASSERT_TRUE(organizer);
  // No deck size is shown, as salvaging has no limit to display.
  EXPECT_EQ(organizer->collectorHeader()->description(), "(0)");
  organizer->moveAllRight();
  EXPECT_EQ(zone(organizer->collectorZone()), (std::vector<std::string>{"1x2", "2x1"}));
  EXPECT_TRUE(organizer->doneButton()->disabled()) << "a move-all is not a swipe";
  // Puts the cards back, so that the single swipe after it is the sole change when done() is
  // pressed.
  organizer->moveAllLeft();
  organizer->swipeStack(organizer->dismissZone().findStack(1));
  organizer->done();
  // Salvaging asks before it sends, so the request is looked for after this click.
  okOnTop();  // "collect_cards_save"
  ASSERT_EQ(sentOf("hero:salvageCards").size(), 1u);
  answer("hero:salvageCards", false);
  settle();
  // Removes the failure message; otherwise the next modal window could not be told from it.
  closeBoxes();
  EXPECT_FALSE(organizer->saved);

  // Another part of the application moves on: the question comes first; closing it stays.
  SectionManager::moveToPage("HomePage");
  settle();
  EXPECT_EQ(pageName(), SalvageStashedCards::kName);
  EXPECT_TRUE(WindowManager::topModalWindow()) << "collect_cards_discard after a failed save";
  // Closing the question without OK cancels the move.
  closeBoxes();
  EXPECT_EQ(pageName(), SalvageStashedCards::kName);

  // The back key asks the same question; OK completes the step back.
  section()->goBack();
  settle();
  EXPECT_EQ(pageName(), SalvageStashedCards::kName);
  // OK here gives up the swiped cards and lets the held step back go on.
  okOnTop();
  EXPECT_NE(pageName(), SalvageStashedCards::kName);
}

TEST_F(OrganizerPagesTest, ASalvageThatPaysShowsTheRewardAndUpdatesTheHero) {
  openInLobby(SalvageStashedCards::kName, heroParams());
  answer("hero:getHeroProfileStashedCards", true, {{"stash", cards(1, 2, "s")}});
  settle();
  auto organizer = page()->organizer();
  organizer->swipeStack(organizer->dismissZone().findStack(1));
  organizer->done();
  okOnTop();
  // The reply brings a full hero row. Its gold of 55 must end up in the same Hero object that the
  // test passed in, so other holders of it see the new amount.
  answer("hero:salvageCards", true, {{"gold", 5}, {"hero", heroRow(7, {{"gold", 55}})}});
  settle();
  EXPECT_EQ(hero->gold, 55);
  EXPECT_TRUE(boxOpen<RewardWindow>());
  EXPECT_EQ(pageName(), "HomePage");
}

TEST_F(OrganizerPagesTest, NewCardsArePlacedUnderTheCurrentHerosLimits) {
  // The limits come from this hero 8, two cards and one copy, while the requests further down
  // carry the id of hero 7 from the parameters.
  manager()->setBattleHero(std::make_shared<Hero>(heroRow(8, {{"deckSize", 2}, {"sameCards", 1}})));
  openInLobby("WelcomePage");
  auto back = std::make_shared<Params>(Params{{"tab", "packs"}});
  openInLobby(OrganizeHeroCards::kName, heroParams(Params{{"cardsData", cards(1, 2, "n")},
                                                          {"dismissLabel", "New cards"},
                                                          {"backPage", "WelcomePage"},
                                                          {"backPageParams", back}}));
  EXPECT_EQ(sentOf("market:getHeroCards").back().data, (Json{{"heroId", 7}}));
  // This reply is a plain list of cards, not an object with named lists.
  answer("market:getHeroCards", true, cards(9, 1));
  settle();
  auto organizer = page()->organizer();
  ASSERT_TRUE(organizer);
  EXPECT_EQ(organizer->collectorHeader()->description(), "(1/2)");
  organizer->swipeStack(organizer->dismissZone().findStack(1));
  // Must have no effect: the first swipe brought the deck to 2 of 2 and the copies to 1 of 1.
  organizer->swipeStack(organizer->dismissZone().findStack(1));
  EXPECT_EQ(zone(organizer->collectorZone()), (std::vector<std::string>{"9x1", "1x1"})) << "one copy";
  organizer->done();
  settle();
  // The save has not been answered at this point, and the page has left all the same.
  EXPECT_EQ(sentOf("market:saveCardCollection").back().data,
            (Json{{"heroId", 7}, {"leftCards", {"n1-0"}}, {"cards", {"u9-0", "n1-1"}}}));
  EXPECT_EQ(pageName(), "WelcomePage");
  // The parameters passed for the way back must reach the page that is returned to.
  EXPECT_EQ(section()->page()->params().getString("tab"), "packs");
}

}  // namespace
}  // namespace qv::test
