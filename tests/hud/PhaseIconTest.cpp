/*
 * Checks the pie that shows how much of a phase has passed, both as geometry from sweep() and as
 * shapes redrawn into two layers. Battle events raised through the fixture drive the icon: ticks
 * redraw the pie and start the ticking sound near the end, and the end of the phase stops both.
 * Battles without a phase clock are counted by the icon's side itself, with a warning on the
 * shared TurnMessage banner.
 */
#include "hud/bars/PhaseIcon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "HudBattleFixture.h"
#include "hud/bars/UntimedPhaseClock.h"
#include "hud/turn/TurnMessage.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/sound/SoundChannel.h"

namespace qv {
namespace {

class PhaseIconTest : public test::HudBattleTest {
 protected:
  // The layers must be declared before the icon, because members are initialised in order and the
  // icon is given both.
  std::shared_ptr<Sprite> fillLayer = Sprite::create();
  std::shared_ptr<Sprite> lineLayer = Sprite::create();
  PhaseIcon icon{{.fillLayer = fillLayer, .lineLayer = lineLayer}};

  void tick(int tick, int duration = 80) {
    raise("onPhaseTick", Params{{"tick", tick}, {"duration", duration}});
  }
};

TEST_F(PhaseIconTest, TheSectorGrowsClockwiseFromTwelveWithoutAClosingVertex) {
  struct Case {
    int tick;
    std::size_t vertices;
    Point last;
  };
  // One tick of 80 is 4.5°, and the rim advances in whole steps of 3.6°, 100 to a disc, plus the
  // starting point. Tick 48 is 216°, so 60 steps and 61 points. Tick 1 has room for one step and
  // ends at 3.6°. The y axis points down, so the top is -40.
  const Case cases[] = {
      {0, 1, {0, -40}},   // no width: the top point alone
      {40, 51, {0, 40}},  // the right-hand half
      {48, 61, {40 * std::sin(216 * M_PI / 180), -40 * std::cos(216 * M_PI / 180)}},
      {80, 101, {0, -40}},  // the full disc
      {1,
       2,
       {40 * std::sin(3.6 * M_PI / 180), -40 * std::cos(3.6 * M_PI / 180)}},  // 4.5°: one step, not 4.5°
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tick);
    auto rim = PhaseIcon::sweep(c.tick, 80);
    ASSERT_EQ(rim.size(), c.vertices);
    EXPECT_NEAR(rim.back().x, c.last.x, 1e-9);
    EXPECT_NEAR(rim.back().y, c.last.y, 1e-9);
    EXPECT_NEAR(rim.front().y, -40, 1e-9);
    // Up to half the phase the rim must not cross to the left of the centre. The small tolerance
    // is for the rounding of the sine at 180°.
    EXPECT_GE(rim.back().x, c.tick <= 40 ? -1e-9 : -40) << "clockwise: the right half comes first";
  }
  // A phase length of zero gives no points at all, not even the top one that tick 0 of a real
  // phase has.
  EXPECT_TRUE(PhaseIcon::sweep(10, 0).empty());
}

TEST_F(PhaseIconTest, TicksRedrawThePieInBothLayersAndAPhaseLengthOfZeroLeavesItEmpty) {
  icon.render();
  EXPECT_EQ(fillLayer->numChildren(), 0) << "nothing before the first tick";
  tick(40);
  ASSERT_TRUE(icon.fill());
  EXPECT_TRUE(fillLayer->contains(*icon.fill()));
  EXPECT_TRUE(lineLayer->contains(*icon.line()));
  // The offset equals the radius of 40, so the disc fills the layer from 0 to 80.
  EXPECT_DOUBLE_EQ(icon.fill()->x(), 40);
  EXPECT_DOUBLE_EQ(icon.fill()->y(), 40);
  // Holding the old shape keeps its memory in use, so the new one cannot get the same address and
  // pass for it in the comparison below.
  auto first = icon.fill();
  tick(41);
  EXPECT_EQ(fillLayer->numChildren(), 1) << "each tick replaces the shapes";
  EXPECT_NE(icon.fill(), first);
  tick(5, 0);
  EXPECT_EQ(fillLayer->numChildren(), 0);
  EXPECT_EQ(lineLayer->numChildren(), 0);
}

TEST_F(PhaseIconTest, TheClockTicksFromTick48UntilThePhaseEnds) {
  for (int t = 0; t < 48; ++t) tick(t);
  EXPECT_FALSE(icon.clockSound());
  tick(48);
  // Kept here because the icon lets go of the sound at the end of the phase, and the test still
  // has to see that it stopped.
  auto clock = icon.clockSound();
  ASSERT_TRUE(clock);
  EXPECT_TRUE(clock->playing());
  tick(49);
  EXPECT_EQ(icon.clockSound(), clock) << "started once";
  raise("onPhaseEnd");
  EXPECT_FALSE(clock->playing());
  EXPECT_FALSE(icon.clockSound());

  for (int t = 0; t < 30; ++t) tick(t);
  raise("onPhaseEnd");  // ended early: the clock never started
  EXPECT_FALSE(icon.clockSound());
  // The clock starts 32 ticks before the end: 80 - 32 = 48 and 60 - 32 = 28. Tick 48 comes here
  // without a tick 28 before it and starts nothing, so the start hangs on that one tick and not on
  // all later ones.
  tick(48, 60);
  EXPECT_FALSE(icon.clockSound()) << "a phase of 60 ticks starts at 28";
}

// The tutorial and the games against the server's AI have no phase clock, yet the server ends a
// phase after five minutes: the player's own phases sweep the pie over that limit and the banner
// warns a minute before it; timed battles and the opponent's phases are left alone.
TEST_F(PhaseIconTest, WithoutAPhaseClockThePlayersPhaseSweepsOverTheServersLimitWithAWarning) {
  Json texts = test::battleTexts();
  texts["battle_phase_limit_header"] = "One minute left";
  context().setTextSource(std::make_shared<test::JsonTexts>(texts));
  TextSource::setCurrent(std::make_shared<test::JsonTexts>(texts));
  const auto& banner = TurnMessage::instance();
  struct Case {
    const char* what;
    bool timed, yours, counts;
  };
  const Case cases[] = {{"the tutorial's own phase", false, true, true},
                        {"the opponent's phase", false, false, false},
                        {"a battle with the phase clock", true, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The banner is one shared instance and the icon is reused, so both are cleared. A leftover
    // banner or pie from the case before would decide the checks below.
    banner->hide();
    advanceMs(1000);
    icon.clean();
    manager->turnTimerEnabled = c.timed;
    raise("onPhaseStart", Params{{"yourTurn", c.yours}});
    // 150 s is half of the five minutes.
    advanceMs(150'000);
    ASSERT_EQ(icon.fill() != nullptr, c.counts);
    if (!c.counts) continue;
    // The untimed count runs in quarter seconds: 300 * 4 = 1200 for the whole disc. After 150 s
    // that is 600, or 180°, which gives 50 steps and the starting point.
    EXPECT_EQ(icon.scale, UntimedPhaseClock::kLimitSeconds * 4);
    EXPECT_EQ(PhaseIcon::sweep(150 * 4, icon.scale).size(), 51u) << "half the limit: half the disc";
    EXPECT_FALSE(banner->visual() && banner->visual()->visible());
    // 150 + 89 = 239 s, one second short of the warning at 300 - 60 = 240 s.
    advanceMs(89'000);
    EXPECT_FALSE(banner->visual() && banner->visual()->visible()) << "not before the last minute";
    advanceMs(1'000);
    ASSERT_TRUE(banner->visual() && banner->visual()->visible());
    EXPECT_EQ(banner->headerText(), "One minute left");
    raise("onPhaseEnd");
    auto ended = icon.fill();
    advanceMs(60'000);
    // A tick replaces the shape, so finding the same pointer a minute later means that no tick
    // came.
    EXPECT_EQ(icon.fill(), ended) << "the phase's end stops the count";
  }
  banner->hide();
  advanceMs(1000);
}

}  // namespace
}  // namespace qv
