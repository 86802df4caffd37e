#include "core/app/ProgramClock.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/loop/Loop.h"

namespace qv {
namespace {

TEST(ProgramClockTest, CountsFromTheStartAndDoesNotWrapAfterTwentyFiveDays) {
  Loop& loop = Loop::startVirtual();
  loop.setFrameRate(1e-6);  // a frame every 11.6 days: the test steps time, not frames
  loop.advance(std::chrono::milliseconds(4000));
  ProgramClock::start();
  EXPECT_EQ(ProgramClock::nowMs(), 0);
  const std::int64_t wrapAt = std::numeric_limits<std::int32_t>::max() + 1LL;
  // A 10-second throttle whose last reading came just before 32 bits would have wrapped.
  loop.advance(std::chrono::milliseconds(wrapAt - 5'000));
  const std::int64_t last = ProgramClock::nowMs();
  EXPECT_EQ(last, wrapAt - 5'000);
  loop.advance(std::chrono::milliseconds(10'001));
  EXPECT_EQ(ProgramClock::nowMs() - last, 10'001);
  loop.advance(std::chrono::hours(24 * 400));
  EXPECT_EQ(ProgramClock::nowMs(), wrapAt + 5'001 + 400LL * 24 * 3600 * 1000);
  Loop::startVirtual();
  ProgramClock::start();
}

}  // namespace
}  // namespace qv
