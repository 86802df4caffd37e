/*
 * Queues steps on the loop's timers or the next frame, each wrapped in the owner's live check, and
 * keeps their handles so that they can be cancelled.
 */
#include "threeD/collision/DeferredSteps.h"

#include "core/callbacks/CallLater.h"
#include "platform/loop/Loop.h"

namespace qv {

DeferredSteps::~DeferredSteps() {
  cancelAll();
}

// The check is read when the step comes due, not when it is queued. A later setLive affects only
// steps queued after it.
std::function<void()> DeferredSteps::guarded(std::function<void()> step) const {
  // The check is a copy, so it outlives the steps object itself.
  return [live = live_, step = std::move(step)] {
    if (!live || live()) step();
  };
}

void DeferredSteps::after(double seconds, std::function<void()> step) {
  timers_.push_back(Loop::main().after(seconds * 1000, guarded(std::move(step))));
  latestIsFrame_ = false;
}

void DeferredSteps::nextFrame(std::function<void()> step) {
  frames_.push_back(CallLater::nextFrame(Callback(guarded(std::move(step)))));
  latestIsFrame_ = true;
}

void DeferredSteps::now(const std::function<void()>& step) const {
  if (live()) step();
}

void DeferredSteps::cancelLatest() {
  // The flag picks the list that was added to last; with no frame left, the newest timer goes
  // instead.
  if (latestIsFrame_ && !frames_.empty()) {
    frames_.back()->destroy();
    frames_.pop_back();
  } else if (!timers_.empty()) {
    timers_.back().cancel();
    timers_.pop_back();
  }
}

void DeferredSteps::cancelAll() {
  for (auto& timer : timers_) timer.cancel();
  timers_.clear();
  for (auto& frame : frames_) frame->destroy();
  frames_.clear();
}

}  // namespace qv
