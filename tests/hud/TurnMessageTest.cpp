/*
 * Checks the turn banner by itself: its look, how long it stays and where it stands. setMessage()
 * sets the texts and the frame, render() shows it and starts its six seconds again, and hide() or
 * a tap fades it out. The banner is a single shared instance, so state left by one showing can
 * reach the next, and the fixture hides it after each test.
 */
#include "hud/turn/TurnMessage.h"

#include <gtest/gtest.h>

#include "HudBattleFixture.h"

namespace qv {
namespace {

class TurnMessageTest : public test::HudBattleTest {
 protected:
  const std::shared_ptr<TurnMessage>& banner = TurnMessage::instance();
  ~TurnMessageTest() override {
    banner->hide();
    advanceMs(1000);
  }
};

TEST_F(TurnMessageTest, TheFrameFollowsRageAndCalmness) {
  struct Case {
    int rage;
    int calmness;
    int frame;
    const char* mood;
  };
  // Frame 1 is the plain look, 2 is rage and 3 is calmness. With rage 2 and calmness 1 calmness
  // wins, although it is the smaller number.
  const Case cases[] = {{0, 0, 1, ""}, {3, 0, 2, "Rage 3"}, {2, 1, 3, "Calmness 1"}, {0, 4, 3, "Calmness 4"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    banner->setMessage("Turn 2", "Grukk moves", c.rage, c.calmness);
    EXPECT_EQ(banner->look(), c.frame);
    EXPECT_EQ(banner->moodText(), c.mood);
  }
}

TEST_F(TurnMessageTest, EachShowingKeepsItUpSixSecondsAndATapHidesItWithTheClick) {
  banner->setMessage("Turn 1", "Your move");
  banner->render();
  advanceMs(600);
  banner->render();  // the turn's own showing, 0.6 s after the player change
  // Now 6.5 s after the first showing and 5.9 s after the second. A timer left running from the
  // first would have hidden the banner already.
  advanceMs(5900);
  EXPECT_TRUE(banner->visual()->visible()) << "6 s from the second showing, not the first";
  advanceMs(1000);
  EXPECT_FALSE(banner->visual()->visible());
  // Repeated because a timer surviving from an earlier round would cut a later showing short.
  for (int shown = 0; shown < 3; ++shown) {
    banner->render();
    advanceMs(5999);
    EXPECT_TRUE(banner->visual()->visible());
    advanceMs(1000);
    EXPECT_FALSE(banner->visual()->visible());
  }
  banner->render();
  advanceMs(1000);
  // The sound counter runs on through the test, so the tap is measured as a difference.
  const int clicks = context().clickSounds();
  clickOn(*banner->visual());
  EXPECT_EQ(context().clickSounds(), clicks + 1);
  advanceMs(1000);
  EXPECT_FALSE(banner->visual()->visible());
}

TEST_F(TurnMessageTest, OnlyTheFirstShowingStandsWhereTheBattleManagerPutIt) {
  banner->positionHorizontaly("25%");
  banner->render();
  advanceMs(1000);
  EXPECT_NEAR(banner->centerX(), context().stageWidth() * 0.25, 1);
  banner->hide();
  advanceMs(1000);
  banner->render();
  // Read straight after render(): the 25% place was used up by the first showing, and the banner
  // is back in the middle without any time passing.
  EXPECT_NEAR(banner->centerX(), context().stageWidth() / 2, 1) << "re-centred after its fade-out";
}

}  // namespace
}  // namespace qv
