#include <gtest/gtest.h>

#include <cmath>

#include "../../shell/WorldTexts.h"
#include "../PlayHubTest.h"
#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "game/RecordingWindowOwner.h"
#include "game/finder/GameFinder.h"
#include "game/manager/GameLoader.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "play/beast/BeastAvatarPanel.h"
#include "play/beast/SlayTheBeastPage.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/button/Button.h"
#include "ui/content/LoadingPanel.h"
#include "ui/content/TextPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/controls/ProgressField.h"
#include "ui/skin/ClipUtil.h"

namespace qv::test {
namespace {

// The beast page in the test world's English, on the virtual clock, its calls and pushes scripted.
class SlayTheBeastPageTest : public PlayHubTest {
 protected:
  SlayTheBeastPageTest() {
    http = std::make_shared<FakeHttpClient>();
    ServerLink::setHttp(http);
    useWorldTexts(context(), http, [this] { advanceMs(50); });
    manager()->updateHeroList(Json::array({hero(7)}), true);
    manager()->setBattleHero(manager()->getHeroById(7));
  }
  ~SlayTheBeastPageTest() override { ServerLink::resetForTesting(); }

  std::shared_ptr<SlayTheBeastPage> open() {
    openInLobby(SlayTheBeastPage::kName);
    answer("profile:getHeroList", true, Json::array({hero(7)}));
    settle();
    return std::dynamic_pointer_cast<SlayTheBeastPage>(section()->page());
  }
  void push(const Json& data) {
    Router(PushServices::registry())
        .route({{"type", "play.slayTheBeastService"}, {"command", "updateStats"}, {"data", data}});
    advanceMs(600);  // the bar's tween
  }
  static Json status(int hp, int maxHp, int dead, Json timeRemain = 0, int count = 4) {
    Json data = {{"opponent", {{"scaleHp", hp}, {"scaleMaxHp", maxHp}}}, {"dead", dead}, {"count", count}};
    if (!timeRemain.is_null()) data["timeRemain"] = timeRemain;
    return data;
  }
  static Json beastRow(bool withAvatar = true) {
    Json row = hero(-66, 14, {{"name", "The Beast"}, {"user_id", 0}});
    if (withAvatar)
      row["avatar"] = {
          {"id", 66},
          {"width", 400},
          {"height", 400},
          {"images", Json::array({{{"id", 1}, {"image", "/data/world/avatar/backdrop/enemy.jpg"}}})}};
    return row;
  }
  static std::string headerText(SlayTheBeastPage& page) { return page.pageHeader()->description(); }
  static std::string remainText(int minutes) {
    return ClipUtil::languageText("slay_the_beast_header_description_remain", 0, {minutes});
  }
  static double barShare(SlayTheBeastPage& page) {
    return page.healthBar()->targetWidth() / page.healthBar()->fullWidth();
  }
  int beastCalls() { return static_cast<int>(sentOf(SlayTheBeastPage::kGetBeast).size()); }

  std::shared_ptr<FakeHttpClient> http;
};

// Before the first push the bar is full at 1000 of 1000 and nothing can be fought; each change of
// the dead state sets the fight button and the description, a push of the same state only the bar
// and the header; a dead beast that comes back is asked for again, the first push never asks.
TEST_F(SlayTheBeastPageTest, TheStateTableFollowsThePushes) {
  auto page = open();
  ASSERT_TRUE(page);
  EXPECT_EQ(beastCalls(), 1);
  EXPECT_EQ(sentOf("play.slayTheBeast:subscribe").size(), 1u);
  EXPECT_EQ(page->healthBar()->max(), 1000);
  EXPECT_DOUBLE_EQ(barShare(*page), 1);
  EXPECT_TRUE(page->fightButton()->disabled());
  EXPECT_TRUE(page->detailsButton()->disabled());
  EXPECT_EQ(headerText(*page), ClipUtil::languageText("slay_the_beast_header_description", 0, {0}));
  EXPECT_EQ(page->descriptionPanel()->text(), "");
  EXPECT_EQ(page->wasDead(), -1);

  push(status(300, 1200, 1, 61));
  EXPECT_DOUBLE_EQ(barShare(*page), 0.25);
  EXPECT_TRUE(page->fightButton()->disabled());
  EXPECT_EQ(headerText(*page), remainText(2));
  EXPECT_NE(page->descriptionPanel()->text().find("dead"), std::string::npos);
  EXPECT_EQ(beastCalls(), 1) << "the first push never reloads";

  struct Minutes {
    Json timeRemain;
    int shown;
  };
  for (const Minutes& row :
       {Minutes{60, 1}, Minutes{0, 0}, Minutes{-30, 0}, Minutes{59.5, 1}, Minutes{Json(), 0}}) {
    push(status(0, 1200, 1, row.timeRemain));
    EXPECT_EQ(headerText(*page), remainText(row.shown)) << row.timeRemain.dump();
  }
  EXPECT_EQ(beastCalls(), 1) << "the same state again changes neither the buttons nor the beast";

  push(status(1200, 1200, 0, 0, 5));
  EXPECT_FALSE(page->fightButton()->disabled());
  EXPECT_EQ(headerText(*page), ClipUtil::languageText("slay_the_beast_header_description", 0, {5}));
  EXPECT_NE(page->descriptionPanel()->text().find("alive"), std::string::npos);
  EXPECT_EQ(beastCalls(), 2) << "a dead beast come back is a new beast";

  page->fightButton()->setDisabled(true);
  push(status(1100, 1200, 0));
  EXPECT_TRUE(page->fightButton()->disabled()) << "a push of the same state leaves the buttons alone";
  EXPECT_EQ(beastCalls(), 2);

  push(status(0, 0, 0));
  EXPECT_DOUBLE_EQ(barShare(*page), 0) << "a maximum of 0 is an empty bar";
  const auto& fill = page->healthBar()->fill();
  EXPECT_FALSE(fill->visible()) << "an empty fill is hidden, not squeezed flat";
  EXPECT_GT(fill->scaleX(), 0);
  push(status(600, 1000, 0));
  EXPECT_TRUE(fill->visible());
  EXPECT_NEAR(fill->width(), 0.6 * page->healthBar()->fullWidth(), 0.01) << "an emptied bar fills again";
  EXPECT_TRUE(std::isfinite(fill->scaleX()));
}

// The beast's record enables its details; a tile made while the beast is dead is dimmed, and one
// made alive is not; a failed reply shows no beast and keeps the details disabled.
TEST_F(SlayTheBeastPageTest, TheBeastsTileTakesItsDimmingFromTheFightButton) {
  auto owner = test::RecordingWindowOwner::install();
  const auto& detailed = owner->heroInfos;
  auto page = open();
  clickOn(page->detailsButton());
  EXPECT_TRUE(detailed.empty()) << "no details before the beast is known";
  push(status(10, 100, 1, 300));
  answer(SlayTheBeastPage::kGetBeast, true, {{"hero", beastRow()}});
  ASSERT_TRUE(page->beastAvatar());
  EXPECT_TRUE(page->beastAvatar()->dimmed());
  EXPECT_FALSE(page->detailsButton()->disabled());
  clickOn(page->detailsButton());
  ASSERT_EQ(detailed.size(), 1u);
  EXPECT_EQ(detailed[0].hero, "The Beast");

  push(status(100, 100, 0));
  answer(SlayTheBeastPage::kGetBeast, false);
  EXPECT_FALSE(page->beast());
  EXPECT_FALSE(page->beastAvatar());
  EXPECT_TRUE(page->detailsButton()->disabled());
  EXPECT_FALSE(page->fightButton()->disabled()) << "a fight needs no record of the beast";
  test::RecordingWindowOwner::uninstall();
}

// A fight: a progress window while the beast's game is sought; not found closes it and changes
// nothing else; found without an avatar still readies the player's side, so the battle never
// hangs; a page left during an attempt hears no more of the finder, whose search goes on.
TEST_F(SlayTheBeastPageTest, AFightAttemptEndsFoundOrNotFoundAndOutlivesThePage) {
  auto page = open();
  push(status(500, 1000, 0));
  clickOn(page->fightButton());
  ASSERT_TRUE(page->fightProgress());
  ASSERT_EQ(sentOf("play.slayTheBeast:find").size(), 1u);
  EXPECT_EQ(sentOf("play.slayTheBeast:find")[0].data.value("heroId", 0), 7);
  auto finder = manager()->finder();
  ASSERT_TRUE(finder);
  auto progress = page->fightProgress();
  finder->gameNotFound({});
  settle();
  EXPECT_FALSE(page->fightProgress());
  EXPECT_TRUE(progress->closed() || progress->disposed());
  EXPECT_FALSE(page->fightButton()->disabled());

  clickOn(page->fightButton());
  finder = manager()->finder();
  finder->gameFound({{"opponent", beastRow(false)}});
  settle();
  EXPECT_FALSE(page->fightProgress()) << "a beast without an avatar closes the wait at once";
  EXPECT_TRUE(AppManager::managers().get<GameLoader>()->playerReady()) << "and still readies the game";

  clickOn(page->fightButton());
  finder = manager()->finder();
  progress = page->fightProgress();
  SectionManager::moveToPage(PageNames::kPlayPage);
  settle();
  EXPECT_EQ(sentOf("play.slayTheBeast:unsubscribe").size(), 1u);
  EXPECT_TRUE(progress->closed() || progress->disposed()) << "no wait box is left behind the page";
  EXPECT_EQ(manager()->finder(), finder) << "the search goes on";
  finder->gameFound({{"opponent", beastRow(false)}});
  settle();
  EXPECT_TRUE(finder->found);
}

}  // namespace
}  // namespace qv::test
