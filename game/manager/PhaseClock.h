#pragma once

#include <functional>
#include <memory>

#include "platform/event/Subscription.h"

namespace qv {

class Timer;

// The phase clock: a tick every 250 ms while it runs. Each tick reports the count so far (the
// first carries 0) and its limit, then asks for the phase to end once the count has reached the
// limit, then counts on. Stopping keeps the count, so a restarted clock goes on where it stopped.
class PhaseClock {
 public:
  static constexpr double kTickMs = 250;

  struct Handlers {
    std::function<void(int tick, int duration)> tick;
    std::function<void()> limitReached;
  };

  explicit PhaseClock(Handlers handlers);
  ~PhaseClock();
  PhaseClock(const PhaseClock&) = delete;
  PhaseClock& operator=(const PhaseClock&) = delete;

  // A new phase: the count back to 0 under the new limit; running or not is left as it is.
  void restart(int duration);
  void start();
  void stop();
  bool running() const;

  int phaseTime() const { return phaseTime_; }
  int phaseDuration() const { return phaseDuration_; }

 private:
  void tick();

  Handlers handlers_;
  std::unique_ptr<Timer> timer_;
  Subscription ticks_;
  int phaseTime_ = 0;
  int phaseDuration_ = 0;
};

}  // namespace qv
