#pragma once

#include <memory>

#include "core/callbacks/Callback.h"
#include "platform/event/Subscription.h"
#include "platform/loop/Loop.h"

namespace qv {

// One call deferred to a later display frame or by a delay. The object keeps itself alive while
// the call is pending, so callers hold it only when they may cancel it.
class CallLater : public std::enable_shared_from_this<CallLater> {
 public:
  static std::shared_ptr<CallLater> create(Loop& loop = Loop::main());
  // Shorthands that create, start and return the deferred call.
  static std::shared_ptr<CallLater> nextFrame(Callback fn, Args args = {});
  static std::shared_ptr<CallLater> delay(double seconds, Callback fn, Args args = {});

  // Calls at the second frame notification from now.
  void onNextFrame(Callback fn, Args args = {}) { callAfterFrames(1, std::move(fn), std::move(args)); }
  // Lets `frames` notifications pass, then calls at the next one.
  void callAfterFrames(int frames, Callback fn, Args args = {});
  void afterDelay(double seconds, Callback fn, Args args = {});
  void destroy();

  bool pending() const { return static_cast<bool>(fn_); }
  int remainingFrames() const { return framesLeft_; }

 private:
  explicit CallLater(Loop& loop) : loop_(loop) {}
  void onFrame();
  void call();
  void cancelWaits();

  Loop& loop_;
  Callback fn_;
  Args args_;
  int framesLeft_ = -1;
  Subscription frameListener_;
  TimerHandle timer_;
};

}  // namespace qv
