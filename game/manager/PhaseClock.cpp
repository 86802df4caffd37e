/*
 * Counts ticks from one owned timer and passes them to the handlers.
 */
#include "game/manager/PhaseClock.h"

#include "platform/loop/Timer.h"

namespace qv {

PhaseClock::PhaseClock(Handlers handlers)
    : handlers_(std::move(handlers)), timer_(std::make_unique<Timer>(kTickMs, 0)) {
  // The timer is the clock's own, so the listener ends with it.
  ticks_ = timer_->on(TimerEvent::TIMER, [this](TimerEvent&) { tick(); });
}

PhaseClock::~PhaseClock() = default;

void PhaseClock::restart(int duration) {
  phaseDuration_ = duration;
  phaseTime_ = 0;
}

void PhaseClock::start() {
  if (!timer_->running()) timer_->start();
}

void PhaseClock::stop() {
  timer_->stop();
}

bool PhaseClock::running() const {
  return timer_->running();
}

void PhaseClock::tick() {
  const int now = phaseTime_;
  if (handlers_.tick) handlers_.tick(now, phaseDuration_);
  // With a limit of 4 the ticks report 0 to 4 and the fifth asks for the end. It asks again on
  // each later tick until the clock is restarted or stopped.
  if (now >= phaseDuration_ && handlers_.limitReached) handlers_.limitReached();
  ++phaseTime_;
}

}  // namespace qv
