#pragma once

#include <functional>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/loop/TimerHandle.h"

namespace qv {

// The phase clock of the battles that run without one (the tutorial, the games against the
// server's AI): the server still ends a phase after its own limit, so the player's own phases
// count towards it in steps of a hundredth of the limit, and a warning comes a minute before it.
// Ticks are given in the phase clock's quarter seconds, so the phase pie draws them as its own.
class UntimedPhaseClock {
 public:
  struct Handlers {
    std::function<void(int tick, int duration)> tick;
    std::function<void()> warn;
  };
  static constexpr int kLimitSeconds = 300;
  static constexpr int kWarnSeconds = 60;  // before the limit
  static constexpr int kTicksPerSecond = 4;
  static constexpr int kStepMs = kLimitSeconds * 1000 / 100;

  explicit UntimedPhaseClock(Handlers handlers);
  UntimedPhaseClock(const UntimedPhaseClock&) = delete;
  UntimedPhaseClock& operator=(const UntimedPhaseClock&) = delete;

  bool running() const { return step_.pending(); }
  void stop();

 private:
  void start();
  void next();

  Handlers handlers_;
  std::vector<Subscription> listeners_;
  TimerHandle step_;
  int elapsedMs_ = 0;
};

}  // namespace qv
