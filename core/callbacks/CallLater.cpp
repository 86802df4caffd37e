#include "core/callbacks/CallLater.h"

#include <cmath>
#include <set>

namespace qv {

namespace {
// Pending calls keep themselves here, so a call nobody holds still happens, and one still pending
// at exit is reachable rather than a cycle.
std::set<std::shared_ptr<CallLater>>& pendingCalls() {
  static std::set<std::shared_ptr<CallLater>> pending;
  return pending;
}
}  // namespace

std::shared_ptr<CallLater> CallLater::create(Loop& loop) {
  return std::shared_ptr<CallLater>(new CallLater(loop));
}

std::shared_ptr<CallLater> CallLater::nextFrame(Callback fn, Args args) {
  auto later = create();
  later->onNextFrame(std::move(fn), std::move(args));
  return later;
}

std::shared_ptr<CallLater> CallLater::delay(double seconds, Callback fn, Args args) {
  auto later = create();
  later->afterDelay(seconds, std::move(fn), std::move(args));
  return later;
}

void CallLater::callAfterFrames(int frames, Callback fn, Args args) {
  fn_ = std::move(fn);
  args_ = std::move(args);
  framesLeft_ = std::max(0, frames);
  pendingCalls().insert(shared_from_this());
  if (!frameListener_.active()) {
    frameListener_ = loop_.onFrame([weak = weak_from_this()] {
      if (auto self = weak.lock()) self->onFrame();
    });
  }
}

void CallLater::afterDelay(double seconds, Callback fn, Args args) {
  fn_ = std::move(fn);
  args_ = std::move(args);
  pendingCalls().insert(shared_from_this());
  timer_.cancel();
  double ms = std::isfinite(seconds) ? seconds * 1000.0 : 0.0;
  timer_ = loop_.after(ms, [weak = weak_from_this()] {
    if (auto self = weak.lock()) {
      self->timer_.cancel();
      self->call();
    }
  });
}

void CallLater::onFrame() {
  if (framesLeft_ > 0) {
    --framesLeft_;
    return;
  }
  framesLeft_ = -1;
  frameListener_.cancel();
  call();
}

void CallLater::call() {
  Callback fn = std::move(fn_);
  Args args = std::move(args_);
  auto self = shared_from_this();  // the call may drop the last outside reference
  destroy();
  if (fn) fn(args);
}

void CallLater::cancelWaits() {
  frameListener_.cancel();
  framesLeft_ = -1;
  timer_.cancel();
}

void CallLater::destroy() {
  cancelWaits();
  fn_ = Callback();
  args_.clear();
  // Last: this may drop the final reference to the object.
  auto self = weak_from_this().lock();
  if (self) pendingCalls().erase(self);
}

}  // namespace qv
