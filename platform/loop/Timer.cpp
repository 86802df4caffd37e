#include "platform/loop/Timer.h"

#include <algorithm>
#include <cmath>

namespace qv {

Timer::Timer(double delayMs, int repeatCount, Loop& loop)
    : loop_(loop), delayMs_(delayMs), repeatCount_(repeatCount) {}

Timer::~Timer() {
  lifetime_.end();
  stop();
}

void Timer::start() {
  if (running()) return;
  dueMicros_ = loop_.nowMicros();
  schedule();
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
    dueMicros_ = loop_.nowMicros();
    schedule();
  }
}

void Timer::schedule() {
  // Each tick is due a delay after the previous one was due, not after it ran: a late tick
  // does not push back the ones after it.
  dueMicros_ += static_cast<std::int64_t>(std::llround(std::max(0.0, delayMs_) * 1000.0));
  double wait = static_cast<double>(dueMicros_ - loop_.nowMicros()) / 1000.0;
  pending_ = loop_.after(wait, [this, alive = lifetime_.watch()] {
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
