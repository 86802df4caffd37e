#include <gtest/gtest.h>

#include "game/hero/GambleCoolDown.h"
#include "platform/text/TextField.h"
#include "shell/ShellTestFixture.h"
#include "shell/lobby/BottomBar.h"
#include "shell/lobby/GambleHourglass.h"
#include "ui/skin/SkinParts.h"

namespace qv {

namespace {

class GambleHourglassTest : public test::ShellTest {
 protected:
  // Into the bar's current minute.
  std::int64_t sinceMinute() const { return (Loop::main().nowMs() - bornMs) % 60'000; }

  const std::int64_t bornMs = Loop::main().nowMs();
  std::shared_ptr<BottomBar> bar = [] {
    auto made = BottomBar::create();
    made->doLayout();
    return made;
  }();
  std::string shown() const { return bar->part<TextField>("clockTime")->text(); }
};

// The bar's hourglass takes each announced cool-down whole and counts it down a minute a step.
TEST_F(GambleHourglassTest, TheBottomBarsHourglassCountsTheAnnouncedCoolDownDown) {
  EXPECT_EQ(shown(), "00:00");
  const struct {
    int announced;  // -1: none, only time passes
    int waitMs;
    const char* text;
  } steps[] = {
      {5400, 0, "01:30"}, {-1, 60000, "01:29"}, {-1, 30000, "01:29"},  {21600, 0, "06:00"},
      {0, 0, "00:00"},    {90, 0, "00:01"},     {-1, 120000, "00:00"}, {59, 0, "00:00"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.text);
    if (step.announced >= 0) GambleCoolDown::announce(step.announced);
    advanceMs(step.waitMs);
    EXPECT_EQ(shown(), step.text);
  }
  bar->dispose();
  GambleCoolDown::announce(300);  // heard by nobody once the bar is gone
}

// Each cool-down as announced, and after one minute's tick.
TEST_F(GambleHourglassTest, HoursAndTruncatedMinutes) {
  const struct {
    int seconds;
    const char* shown;
    const char* afterATick;
  } cases[] = {
      {6 * 3600, "06:00", "05:59"},    {3599, "00:59", "00:58"}, {59, "00:00", "00:00"},
      {0, "00:00", "00:00"},           {-120, "00:00", "00:00"}, {10 * 3600, "10:00", "09:59"},
      {100 * 3600, "100:00", "99:59"}, {61, "00:01", "00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    // The tick comes on the bar's own minute: announce just after one.
    advanceMs(int(60'000 - sinceMinute() + 1));
    GambleCoolDown::announce(c.seconds);
    EXPECT_EQ(shown(), c.shown);
    advanceMs(60'000);
    EXPECT_EQ(shown(), c.afterATick);
    EXPECT_EQ(bar->hourglass()->remainSeconds(), c.seconds > 0 ? c.seconds - 60 : c.seconds)
        << "an ended cool-down is not counted further";
  }
}

TEST_F(GambleHourglassTest, ANewValueDoesNotRestartTheMinute) {
  advanceMs(int(59'000 - sinceMinute()));
  GambleCoolDown::announce(3600);
  EXPECT_EQ(shown(), "01:00");
  advanceMs(999);
  EXPECT_EQ(shown(), "01:00");
  advanceMs(1);
  EXPECT_EQ(shown(), "00:59") << "the bar's minute ended 1 s after the sync";
}

}  // namespace
}  // namespace qv
