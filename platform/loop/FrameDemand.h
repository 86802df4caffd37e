#pragma once

#include <functional>
#include <memory>

#include "platform/event/Subscription.h"

namespace qv {

class Loop;

// Frames only when something changed: a loop raises a frame only while something asks for one.
// - a listener of Loop::onFrame (a tween, a particle clock, a playing clip, a drag) asks while it
//   is subscribed: hold it only while something moves;
// - request() asks for one frame at the next frame time (a change to draw, a screenshot);
// - a demand (add, addWhile) is asked before the loop sleeps: the screen while its compositor has
//   something new to show, the stage while it has enterFrame listeners.
// The listeners of onRaisedFrame (the drawing of the screen, the stage's frame) run on the frames
// raised for the others and ask for none themselves.
class FrameDemand {
 public:
  static Subscription onRaisedFrame(Loop& loop, std::function<void()> fn, int priority);
  static void request(Loop& loop);
  static Subscription add(Loop& loop, std::function<bool()> wants);
  // Asked for as long as owner lives; no handle to keep.
  static void addWhile(Loop& loop, std::weak_ptr<const void> owner, std::function<bool()> wants);

  // How long an idle real loop sleeps at most: no limit (-1) unless an input source that has no
  // descriptor to wait on must be looked at now and then.
  static void setIdleWaitLimit(Loop& loop, int ms);
  static int idleWaitLimit(Loop& loop);

  // The loop's own questions: whether a frame is wanted now, and that one was raised.
  static bool wanted(Loop& loop);
  static void raised(Loop& loop);
  static void forget(const Loop& loop);
};

}  // namespace qv
