/*
 * Drives delayed and frame-counted callbacks on a virtual loop, so time moves only when a test
 * advances it. An object holds at most one waiting call: starting another replaces it, and
 * destroying the object cancels it.
 */
#include "core/callbacks/CallLater.h"

#include <gtest/gtest.h>

#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using test::VirtualLoopTest;
using namespace std::chrono_literals;

class CallLaterTest : public VirtualLoopTest {
 protected:
  // Raises exactly one frame notification.
  void frame() { loop().advance(std::chrono::microseconds(16'667)); }
};

TEST_F(CallLaterTest, FrameCountsCallAtTheFollowingNotification) {
  struct Case {
    int frames;
    int callsAtNotification;
  } cases[] = {{0, 1}, {1, 2}, {3, 4}};
  // The call comes one notification after the count: 0 frames calls at the 1st, 3 frames at the
  // 4th. Running on to 6 would expose a second call.
  for (const auto& c : cases) {
    int calls = 0, notification = 0, calledAt = 0;
    auto later = CallLater::create();
    later->callAfterFrames(c.frames, Callback([&] {
                             ++calls;
                             calledAt = notification;
                           }));
    later.reset();  // keeps itself alive while pending
    for (notification = 1; notification <= 6; ++notification) frame();
    EXPECT_EQ(calls, 1) << c.frames;
    EXPECT_EQ(calledAt, c.callsAtNotification) << c.frames;
  }
}

TEST_F(CallLaterTest, AfterDelayPassesTheArgumentsOnce) {
  std::vector<std::string> got;
  auto later =
      CallLater::delay(1.5, Callback([&](const Args& args) { got.push_back(args.at(0).text()); }), {"a"});
  // The delay is in seconds, so 1.5 is due at 1500 ms: nothing at 1499, the call 1 ms later.
  loop().advance(1499ms);
  EXPECT_TRUE(got.empty());
  loop().advance(1ms);
  EXPECT_EQ(got, std::vector<std::string>{"a"});
  EXPECT_FALSE(later->pending());
  loop().advance(5s);
  EXPECT_EQ(got.size(), 1u);
}

TEST_F(CallLaterTest, DestroyCancels) {
  int calls = 0;
  auto later = CallLater::delay(1.5, Callback([&] { ++calls; }));
  auto frames = CallLater::nextFrame(Callback([&] { ++calls; }));
  later->destroy();
  frames->destroy();
  loop().advance(3s);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(later->pending());
}

TEST_F(CallLaterTest, RestartingWhileWaitingReplacesTheCall) {
  std::vector<int> calls;
  auto later = CallLater::create();
  later->callAfterFrames(5, Callback([&] { calls.push_back(1); }));
  later->callAfterFrames(0, Callback([&] { calls.push_back(2); }));
  // One second covers far more than five frames, so the replaced callback would have shown up if
  // it were still waiting.
  loop().advance(1s);
  EXPECT_EQ(calls, std::vector<int>{2});
}

}  // namespace
}  // namespace qv
