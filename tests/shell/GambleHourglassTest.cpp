#include <gtest/gtest.h>

#include "game/hero/GambleCoolDown.h"
#include "platform/text/TextField.h"
#include "shell/ShellTestFixture.h"
#include "shell/lobby/BottomBar.h"
#include "shell/lobby/GambleHourglass.h"
#include "ui/skin/SkinParts.h"

namespace qv {
namespace {

class GambleHourglassTest : public test::ShellTest {};

// The bar's hourglass takes each announced cool-down whole and counts it down a minute a step.
TEST_F(GambleHourglassTest, TheBottomBarsHourglassCountsTheAnnouncedCoolDownDown) {
  auto bar = BottomBar::create();
  bar->doLayout();
  auto shown = [&] { return bar->part<TextField>("clockTime")->text(); };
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

}  // namespace
}  // namespace qv
