/*
 * Runs a phase clock on virtual time and checks which count each tick carries and the millisecond
 * at which its limit ends it. The clock ticks once per 250 ms and counts from 0, so a limit of n
 * is reached after (n + 1) * 250 ms. restart() sets the limit and puts the count back to 0;
 * start() lets it run.
 */
#include "game/manager/PhaseClock.h"

#include <gtest/gtest.h>

#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

class PhaseClockTest : public test::VirtualLoopTest {
 protected:
  PhaseClock clock{{.tick = [this](int tick, int) { ticks.push_back(tick); },
                    .limitReached =
                        [this] {
                          endedAtMs.push_back(elapsedMs);
                          clock.stop();
                        }}};
  void advanceMs(int ms) {
    // Steps of one millisecond keep elapsedMs exact when a callback reads it; one large step would
    // stamp the ending with the time of the whole step.
    for (int i = 0; i < ms; ++i) {
      ++elapsedMs;
      loop().advance(std::chrono::milliseconds(1));
    }
  }
  std::vector<int> ticks;
  std::vector<int> endedAtMs;
  int elapsedMs = 0;
};

TEST_F(PhaseClockTest, ThePhaseEndsOnTheTickThatCarriesItsLimit) {
  clock.restart(80);
  clock.start();
  advanceMs(20249);
  EXPECT_TRUE(endedAtMs.empty());
  EXPECT_EQ(ticks.front(), 0) << "the first tick, 250 ms in, carries 0";
  advanceMs(1);
  EXPECT_EQ(endedAtMs, std::vector<int>{20250}) << "81 ticks after the start";
  EXPECT_EQ(ticks.back(), 80);
  advanceMs(5000);
  EXPECT_EQ(ticks.size(), 81u) << "a stopped clock does not tick";
}

TEST_F(PhaseClockTest, StoppingKeepsTheCountAndALimitOfZeroEndsOnTheFirstTick) {
  clock.restart(80);
  clock.start();
  advanceMs(41 * 250);  // ticks 0 to 40
  clock.stop();
  advanceMs(60000);
  clock.start();
  // These are ticks 41 to 80. The stopped minute moves the end from 20250 to 80250 ms and adds
  // nothing to the count.
  advanceMs(40 * 250);
  EXPECT_EQ(endedAtMs, std::vector<int>{81 * 250 + 60000}) << "the 40th tick after the restart carries 80";

  ticks.clear();
  endedAtMs.clear();
  clock.restart(0);
  clock.start();
  advanceMs(250);
  EXPECT_EQ(ticks, std::vector<int>{0});
  EXPECT_EQ(endedAtMs.size(), 1u);
}

}  // namespace
}  // namespace qv
