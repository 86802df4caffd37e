#include "platform/loop/Timer.h"

namespace qv {

Timer::Timer(double delayMs, int repeatCount, Loop& loop)
    : loop_(loop), delayMs_(delayMs), repeatCount_(repeatCount) {}

Timer::~Timer() {
  lifetime_.end();
  stop();
}

void Timer::start() {
  if (!running()) schedule();
}

void Timer::stop() {
  pending_.cancel();
}

void Timer::reset() {
  stop();
  currentCount_ = 0;
}

void Timer::setDelay(double delayMs) {
  delayMs_ = delayMs;
  if (running()) {
    stop();
    schedule();
  }
}

void Timer::schedule() {
  pending_ = loop_.after(delayMs_, [this, alive = lifetime_.watch()] {
    if (alive) tick();
  });
}

void Timer::tick() {
  pending_.cancel();
  ++currentCount_;
  bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
  if (!last) schedule();
  auto alive = lifetime_.watch();
  TimerEvent tickEvent(TimerEvent::TIMER);
  dispatchEvent(tickEvent);
  if (!alive || !last) return;
  // A handler that restarted the timer has begun a new run; the old one does not complete.
  if (running()) return;
  TimerEvent complete(TimerEvent::TIMER_COMPLETE);
  dispatchEvent(complete);
}

}  // namespace qv
