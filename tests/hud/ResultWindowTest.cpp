#include "hud/result/BattleEndWindow.h"

#include <gtest/gtest.h>

#include "game/BattleFixture.h"
#include "game/records/Hero.h"
#include "hud/HudRegistration.h"
#include "hud/bars/BattleBottomBar.h"
#include "hud/result/AnnouncementWindow.h"
#include "hud/turn/TurnMessage.h"
#include "platform/display/SimpleButton.h"
#include "ui/button/Button.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

class ResultWindowTest : public test::BattleTest {
 protected:
  ResultWindowTest() { HudRegistration::install(); }
  std::shared_ptr<AlertWindow> shownWindow() {
    return std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
  }
};

TEST_F(ResultWindowTest, TheResultChoosesTheWindow) {
  struct Case {
    const char* push;
    Json data;
    bool tutorial;
    bool withFinder;
    const char* expected;
  };
  const Case cases[] = {
      {"winGame", {{"gameResult", "finish"}}, false, true, "VictoryWindow"},
      {"loseGame", {{"gameResult", "finish"}}, false, true, "DefeatWindow"},
      {"winGame", {{"gameResult", "timeout"}}, false, true, "BattleEndWindow"},
      {"loseGame", {{"gameResult", "cheat"}}, false, true, "BattleEndWindow"},
      {"winGame", {{"gameResult", "finish"}}, true, true, "BattleEndWindow"},
      {"winGame", {{"gameResult", "finish"}}, false, false, "BattleEndWindow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.push) + " " + c.data.dump());
    startBattle();
    manager->tutorialMode = c.tutorial;
    if (!c.withFinder) manager->removeFinder();
    push(c.push, c.data);
    auto window = shownWindow();
    ASSERT_NE(window, nullptr);
    const bool victory = std::dynamic_pointer_cast<VictoryWindow>(window) != nullptr;
    const bool defeat = std::dynamic_pointer_cast<DefeatWindow>(window) != nullptr;
    EXPECT_EQ(defeat    ? "DefeatWindow"
              : victory ? "VictoryWindow"
                        : "BattleEndWindow",
              std::string(c.expected));
    window->close();
    advanceMs(1000);
  }
}

TEST_F(ResultWindowTest, TheRewardIsSavedAndTheHeroUpdated) {
  startBattle();
  push("winGame", {{"gameResult", "finish"}});
  auto window = shownWindow();
  ASSERT_NE(window, nullptr);
  advanceMs(1000);
  clickOn(*window->okButton());
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls.front().procedure, "play.saveReward");
  EXPECT_EQ(calls.front().params, (Json{{"reward", "receiveGold"}}));
  reply({{"hero", {{"name", "Aldric the Rich"}}}});
  EXPECT_EQ(manager->hero()->name, "Aldric the Rich");
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(ResultWindowTest, TheTurnBannerFollowsTheTurnsAndHidesItself) {
  startBattle();
  turn(1);
  phase(1, "draw", 1);
  auto banner = TurnMessage::instance();
  EXPECT_EQ(banner->headerText(), "Turn 1") << "the first lock change shows the banner, in turn 1 too";
  EXPECT_EQ(banner->messageText(), "Your move against Grukk");
  push("changeTurn", {{"turn", 2}, {"moveLock", 1}, {"rage", 3}, {"calmness", 0}});
  phase(2, "draw", 0);
  advanceMs(600);
  EXPECT_EQ(banner->headerText(), "Turn 2")
      << "the turn's banner, 0.6 s later, reads the state after the phase";
  EXPECT_EQ(banner->messageText(), "Grukk moves");
  EXPECT_EQ(banner->look(), 2) << "rage";
  EXPECT_TRUE(banner->visual()->visible());
  advanceMs(5999);
  EXPECT_TRUE(banner->visual()->visible());
  advanceMs(1 + 500);  // the six seconds, then the fade-out
  EXPECT_FALSE(banner->visual()->visible());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(ResultWindowTest, AnnouncementsOpenTheirWindowsThroughTheRealRegistrations) {
  push("completeQuest", {{"quests", {{{"name", "One"}}, {{"name", "Two"}}, {{"name", "Three"}}}}});
  push("levelUp", {{"level", 4}});
  std::vector<std::string> shown;
  while (auto window = std::dynamic_pointer_cast<AnnouncementWindow>(WindowManager::topModalWindow())) {
    shown.push_back(window->message());
    window->close();
    advanceMs(1000);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"4", "Three", "Two", "One"}));
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(ResultWindowTest, TheBottomBarProceedsPausesAndSurrenders) {
  startBattle();
  auto bar = BattleBottomBar::create();
  bar->render();
  turn(1);
  phase(1, "draw", 1);
  advanceMs(1000);
  EXPECT_TRUE(bar->pauseButton()->visible()) << "a battle with a phase clock offers pause";
  clickOn(*bar->proceedButton());
  EXPECT_TRUE(manager->phaseEnded());
  sent.clear();
  clickOn(*bar->surrenderButton());
  advanceMs(1000);
  auto question = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(commands().empty()) << "surrender waits for the answer";
  clickOn(*question->okButton());
  EXPECT_EQ(commands(), (std::vector<std::string>{"surrender"}));
  bar->dispose();
}

}  // namespace
}  // namespace qv
