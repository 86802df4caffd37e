#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/loop/TimerHandle.h"

namespace qv {

class CallLater;

// The deferred steps of one owner. A step runs only while the owner's live check passes, so a
// step that comes due after the owner closed or was destroyed does nothing; dropping the steps
// (or cancel) clears whatever is pending.
class DeferredSteps {
 public:
  explicit DeferredSteps(std::function<bool()> live) : live_(std::move(live)) {}
  ~DeferredSteps();
  DeferredSteps(const DeferredSteps&) = delete;
  DeferredSteps& operator=(const DeferredSteps&) = delete;

  void setLive(std::function<bool()> live) { live_ = std::move(live); }
  void after(double seconds, std::function<void()> step);
  // On the display's next frame.
  void nextFrame(std::function<void()> step);
  // Runs the step now when the owner is live.
  void now(const std::function<void()>& step) const;
  // Drops the most recent pending step.
  void cancelLatest();
  void cancelAll();
  bool live() const { return !live_ || live_(); }

 private:
  std::function<void()> guarded(std::function<void()> step) const;

  std::function<bool()> live_;
  std::vector<TimerHandle> timers_;
  std::vector<std::shared_ptr<CallLater>> frames_;
  bool latestIsFrame_ = false;
};

}  // namespace qv
