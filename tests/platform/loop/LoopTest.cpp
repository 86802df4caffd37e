/*
 * Virtual time is advanced by exact amounts, and the order and times at which timers, frames and
 * deferred calls run are compared with what was scheduled. The loop tests cover deadline order,
 * the 60 fps frame grid and the rule that frames come while something asks for them. The Timer
 * tests build on the same loop and cover counting, stopping, late ticks and destruction from
 * within a handler. Where handlers are subscribed, the handle is kept in a local variable so that
 * the listener stays registered.
 */
#include "platform/loop/Loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/FrameDemand.h"
#include "platform/loop/Timer.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using test::VirtualLoopTest;
using namespace std::chrono_literals;

class LoopTest : public VirtualLoopTest {};

TEST_F(LoopTest, TimersFireInDeadlineOrderThenRegistrationOrder) {
  std::vector<std::string> fired;
  // Registered first but due last, so registration order decides only between the two 10 ms
  // timers.
  loop().setTimeout(30, [&] { fired.push_back("30"); });
  loop().setTimeout(10, [&] { fired.push_back("10a"); });
  loop().setTimeout(10, [&] { fired.push_back("10b"); });
  loop().advance(29ms);
  EXPECT_EQ(fired, (std::vector<std::string>{"10a", "10b"}));
  loop().advance(1ms);
  EXPECT_EQ(fired.back(), "30");
}

TEST_F(LoopTest, TimerScheduledFromAHandlerRunsWithinTheSameAdvance) {
  std::vector<std::int64_t> at;
  loop().setTimeout(100, [&] {
    at.push_back(loop().nowMs());
    // The delay counts from the handler's own time: 100 + 50 gives 150, not 1050. The clock still
    // ends at the full 1000 ms.
    loop().setTimeout(50, [&] { at.push_back(loop().nowMs()); });
  });
  loop().advance(1s);
  EXPECT_EQ(at, (std::vector<std::int64_t>{100, 150}));
  EXPECT_EQ(loop().nowMs(), 1000);
}

TEST_F(LoopTest, KeepAliveBoundaryTakesNoRealTime) {
  bool fired = false;
  // One millisecond short of the deadline must not fire it, and the next one must.
  loop().setTimeout(35'000, [&] { fired = true; });
  loop().advance(34'999ms);
  EXPECT_FALSE(fired);
  loop().advance(1ms);
  EXPECT_TRUE(fired);
}

TEST_F(LoopTest, FramesAreRaisedSixtyTimesASecondInterleavedWithTimers) {
  std::vector<std::string> trace;
  auto frames = loop().onFrame([&] { trace.push_back("frame"); });
  loop().setTimeout(20, [&] { trace.push_back("timer"); });
  loop().advance(34ms);  // frames at 16.7 and 33.3 ms
  EXPECT_EQ(trace, (std::vector<std::string>{"frame", "timer", "frame"}));
  trace.clear();
  // 34 + 966 makes exactly 1000 ms. Of its 60 frames two had come before the trace was cleared,
  // which leaves 58, with the one due at 1000 ms included.
  loop().advance(966ms);
  EXPECT_EQ(trace.size(), 58u);
  EXPECT_EQ(loop().frameCount(), 60u);
}

// Frames come only while something asks for them; the listeners of raised frames ask for none.
TEST_F(LoopTest, FramesAreRaisedOnlyWhileSomethingAsksForThem) {
  std::vector<std::int64_t> drawn;
  auto drawing = FrameDemand::onRaisedFrame(
      loop(), [&] { drawn.push_back(loop().nowMicros()); }, 0);
  loop().advance(1s);
  EXPECT_TRUE(drawn.empty()) << "nothing changed, nothing moved";
  EXPECT_EQ(loop().frameCount(), 0u);

  // The timer starts at 1000 ms and is due at 1105 ms. Frame 66 of the grid, at 1100 ms, has then
  // passed, so the request is served by frame 67 at 1116.667 ms.
  loop().setTimeout(105, [&] { FrameDemand::request(loop()); });
  loop().advance(1005ms);
  // Requested at 1.105 s: one frame, at the next frame time of the 60 fps grid.
  EXPECT_EQ(drawn, (std::vector<std::int64_t>{1'116'667}));

  bool wanted = true;
  auto demand = FrameDemand::add(loop(), [&] { return wanted; });
  loop().advance(50ms);
  EXPECT_EQ(drawn.size(), 4u) << "frames at 2016.7, 2033.3 and 2050 ms while the demand holds";
  // The demand is still registered. Its predicate now answers false, and that alone stops the
  // frames.
  wanted = false;
  loop().advance(1s);
  EXPECT_EQ(drawn.size(), 4u);

  {
    auto moving = loop().onFrame([] {});
    // From 3055 to 3155 ms the grid has six frames, 3066.7 to 3150 ms, so the count goes from 4 to
    // 10. The inner scope then drops the subscription.
    loop().advance(100ms);
  }
  EXPECT_EQ(drawn.size(), 10u) << "an onFrame listener keeps frames coming while it is subscribed";
  loop().advance(1s);
  EXPECT_EQ(drawn.size(), 10u);
}

TEST_F(LoopTest, DeferredCallsRunAfterTheCurrentHandlerBeforeTheNextFrame) {
  std::vector<std::string> trace;
  auto frames = loop().onFrame([&] {
    trace.push_back("frame");
    // Only the first frame defers a call; by the second one the trace already holds two entries.
    if (trace.size() == 1) loop().defer([&] { trace.push_back("deferred"); });
  });
  loop().advance(34ms);
  EXPECT_EQ(trace, (std::vector<std::string>{"frame", "deferred", "frame"}));
}

TEST_F(LoopTest, ClearedTimerNeverFires) {
  bool fired = false;
  auto id = loop().setTimeout(10, [&] { fired = true; });
  EXPECT_TRUE(loop().isPending(id));
  loop().clearTimeout(id);
  loop().advance(1s);
  EXPECT_FALSE(fired);
}

class TimerTest : public VirtualLoopTest {};

TEST_F(TimerTest, RepeatsItsCountThenCompletes) {
  Timer timer(250, 3);
  std::vector<std::int64_t> ticks;
  int completes = 0;
  auto t = timer.on(TimerEvent::TIMER, [&](TimerEvent&) { ticks.push_back(loop().nowMs()); });
  auto c = timer.on(TimerEvent::TIMER_COMPLETE, [&](TimerEvent&) { ++completes; });
  timer.start();
  loop().advance(2s);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{250, 500, 750}));
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(timer.running());
  EXPECT_EQ(timer.currentCount(), 3);
  // Resetting puts the count back to zero, whereas stopping leaves it as it was.
  timer.reset();
  EXPECT_EQ(timer.currentCount(), 0);
}

TEST_F(TimerTest, StopFromAHandlerKeepsTheCount) {
  // Without a repeat count the timer goes on until it is stopped.
  Timer timer(100);
  auto t = timer.on(TimerEvent::TIMER, [&](TimerEvent&) {
    if (timer.currentCount() == 2) timer.stop();
  });
  timer.start();
  loop().advance(1s);
  EXPECT_EQ(timer.currentCount(), 2);
  EXPECT_FALSE(timer.running());
  // Starting again continues from the kept count: one more interval takes it from 2 to 3.
  timer.start();
  loop().advance(100ms);
  EXPECT_EQ(timer.currentCount(), 3);
}

TEST_F(TimerTest, LateTicksKeepTheirDueTimes) {
  // Each frame takes 7 ms of work, so every tick runs a little after it was due.
  auto clock = std::make_shared<VirtualClock>();
  Loop slow(clock);
  // The loop reads this same clock, so moving it inside the handler makes the frame's work take
  // time.
  auto busy = slow.onFrame([&] { clock->set(clock->nowMicros() + 7000); });
  Timer timer(100, 10, slow);
  std::vector<std::int64_t> ticks;
  auto t = timer.on(TimerEvent::TIMER, [&](TimerEvent&) { ticks.push_back(slow.nowMs()); });
  timer.start();
  slow.advance(2s);
  ASSERT_EQ(ticks.size(), 10u);
  for (std::size_t i = 0; i < ticks.size(); ++i) {
    auto due = static_cast<std::int64_t>(100 * (i + 1));
    EXPECT_GE(ticks[i], due);
    // The allowance does not grow with the index. The tenth tick is due at 1000 ms and must run
    // before 1025 ms, which would fail if the delay of one tick were carried into the next.
    EXPECT_LT(ticks[i], due + 25) << "tick " << i;
  }
}

TEST_F(TimerTest, HandlerMayDestroyItsTimer) {
  auto timer = std::make_unique<Timer>(100, 1);
  // The timer is destroyed while it is still dispatching its own event, so the dispatch must not
  // touch it afterwards.
  auto t = timer->on(TimerEvent::TIMER, [&](TimerEvent&) { timer.reset(); });
  timer->start();
  loop().advance(1s);
  EXPECT_EQ(timer, nullptr);
  // The subscription has outlived its dispatcher, and cancelling it must still be harmless.
  t.cancel();
}

}  // namespace
}  // namespace qv
