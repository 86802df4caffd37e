#pragma once

#include <cstdint>
#include <memory>

#include "platform/event/EventDispatcher.h"
#include "platform/lifetime/LifetimeToken.h"
#include "platform/loop/Loop.h"

namespace qv {

class TimerEvent : public Event {
 public:
  static constexpr EventType<TimerEvent> TIMER{"timer"};
  static constexpr EventType<TimerEvent> TIMER_COMPLETE{"timerComplete"};
  using Event::Event;
  std::unique_ptr<Event> clone() const override { return std::make_unique<TimerEvent>(type()); }
};

// A timer that ticks every delay milliseconds, repeatCount times (0: until stopped), raising
// "timer" on each tick and "timerComplete" after the last. Handlers may stop, restart or destroy it.
// Ticks keep the due times counted from start(): a late tick is followed by the next one on time.
class Timer : public EventDispatcher {
 public:
  explicit Timer(double delayMs, int repeatCount = 0, Loop& loop = Loop::main());
  ~Timer() override;

  void start();
  void stop();
  // Stops and sets the count back to 0.
  void reset();

  bool running() const { return pending_.pending(); }
  int currentCount() const { return currentCount_; }
  double delay() const { return delayMs_; }
  void setDelay(double delayMs);
  int repeatCount() const { return repeatCount_; }
  void setRepeatCount(int count) { repeatCount_ = count; }

 private:
  void schedule();
  void tick();

  Loop& loop_;
  double delayMs_;
  int repeatCount_;
  int currentCount_ = 0;
  std::int64_t dueMicros_ = 0;
  TimerHandle pending_;
  LifetimeToken lifetime_;
};

}  // namespace qv
