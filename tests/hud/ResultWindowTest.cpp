/*
 * Checks the HUD through a real battle: server pushes go in, and the turn banner and the bottom
 * bar are read or clicked. The fixture installs the HUD's registrations and its battle listeners,
 * which carry the battle's events to the banner. Commands travel the other way, from the bar's
 * buttons to the list of what was sent.
 */
#include <gtest/gtest.h>

#include "game/BattleFixture.h"
#include "game/records/Hero.h"
#include "hud/HudBattleListeners.h"
#include "hud/HudRegistration.h"
#include "hud/bars/BattleBottomBar.h"
#include "hud/turn/TurnMessage.h"
#include "platform/display/SimpleButton.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/button/Button.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

class ResultWindowTest : public test::BattleTest {
 protected:
  ResultWindowTest() {
    HudRegistration::install();
    AppManager::managers().create<HudBattleListeners>();
  }
};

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
  // The push brings the turn number and the moods, and the phase that follows brings who moves.
  // The banner's delay lets both arrive, so it reads "Grukk moves" and not the player of the turn
  // before.
  push("changeTurn", {{"turn", 2}, {"moveLock", 0}, {"rage", 3}, {"calmness", 0}});
  phase(2, "draw", 0);
  advanceMs(600);
  EXPECT_EQ(banner->headerText(), "Turn 2")
      << "the turn's banner, 0.6 s later, reads the state after the phase";
  EXPECT_EQ(banner->messageText(), "Grukk moves");
  EXPECT_EQ(banner->look(), 2) << "rage";
  EXPECT_TRUE(banner->visual()->visible());
  // 5999 ms and then 1 ms mark the end of the six seconds exactly, and the 500 ms after that are
  // the fade.
  advanceMs(5999);
  EXPECT_TRUE(banner->visual()->visible());
  advanceMs(1 + 500);  // the six seconds, then the fade-out
  EXPECT_FALSE(banner->visual()->visible());
  // The move goes back to the player within turn 2, which brings the banner up again so that there
  // is something for the collision to hide.
  phase(2, "defense", 1);
  advanceMs(600);
  ASSERT_TRUE(banner->visual()->visible());
  push("collideCards", {{"combos", Json::array()}});
  advanceMs(600);
  EXPECT_FALSE(banner->visual()->visible()) << "the collision display takes the screen";
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {}  // namespace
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
  // Drops what the proceed button sent, so the checks below see what surrendering sends and
  // nothing else.
  sent.clear();
  clickOn(*bar->surrenderButton());
  advanceMs(1000);
  // The window on top of the modal stack must be the question. The cast gives null for any other
  // kind, and the test stops there.
  auto question = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(commands().empty()) << "surrender waits for the answer";
  clickOn(*question->okButton());
  // One command, and it leaves with the OK click and not with the surrender button.
  EXPECT_EQ(commands(), (std::vector<std::string>{"surrender"}));
  bar->dispose();
}

}  // namespace
}  // namespace qv
