#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "platform/event/EventDispatcher.h"
#include "platform/lifetime/LifetimeToken.h"
#include "platform/loop/Clock.h"
#include "platform/loop/TimerHandle.h"

namespace qv {

// Priorities of the frame listeners that must run in a fixed order within a frame.
namespace FramePriority {
constexpr int kLogic = 0;
constexpr int kTweens = -100;
constexpr int kRender = -1000;
}  // namespace FramePriority

// The one event loop. Each turn: poll input sources, wait for file descriptors until the next
// deadline, run due timers in deadline order, run deferred calls, raise the frame event.
// On a virtual clock, advance() does the same for a span of time in microseconds of real work.
class Loop {
 public:
  using TimerId = std::uint64_t;
  static constexpr EventType<Event> kFrameEvent{"enterFrame"};
  static constexpr EventType<Event> kPollEvent{"poll"};

  explicit Loop(std::shared_ptr<Clock> clock);
  ~Loop();

  // The loop its owner made current (the running client's own), else a process-wide one, on
  // the real clock unless a test replaced it.
  static Loop& main();
  // Replaces the process-wide loop with a fresh one on a virtual clock and returns it: the
  // client's --virtual-clock, and every test on virtual time.
  static Loop& startVirtual();
  static Loop& resetForTesting() { return startVirtual(); }
  // Replaces it with a fresh one on the real clock: tests that wait on a live server process.
  static Loop& startReal();

  std::int64_t nowMicros() const { return clock_->nowMicros(); }
  std::int64_t nowMs() const { return clock_->nowMicros() / 1000; }
  bool isVirtual() const { return clock_->isVirtual(); }

  // One-shot timers at a delay from now; a cancelled or fired id is forgotten.
  TimerId setTimeout(double delayMs, std::function<void()> fn);
  // The same, cleared when the returned handle goes: the form for timers an object holds.
  TimerHandle after(double delayMs, std::function<void()> fn) {
    return {*this, setTimeout(delayMs, std::move(fn))};
  }
  void clearTimeout(TimerId id);
  bool isPending(TimerId id) const { return timers_.count(id) != 0; }

  // Runs after the current handler returns, before the next frame.
  void defer(std::function<void()> fn);

  // The per-frame notification (Event of type kFrameEvent); see FramePriority.
  EventDispatcher& frames() { return frames_; }
  template <class Fn>
  Subscription onFrame(Fn fn, int priority = FramePriority::kLogic) {
    return frames_.on(kFrameEvent, [fn = std::move(fn)](Event&) { fn(); }, {.priority = priority});
  }
  double frameRate() const { return frameRate_; }
  void setFrameRate(double fps);
  std::uint64_t frameCount() const { return frameCount_; }

  // Called once each turn without waiting (SDL input, curl progress).
  Subscription addPoller(std::function<void()> fn);
  // Called when poll() reports the descriptor ready for the given events (POLLIN, POLLOUT...).
  Subscription watchFd(int fd, short events, std::function<void(short revents)> fn);
  void setWatchedEvents(int fd, short events);

  // Ends with the loop; what may outlive the loop (a timer handle) watches it.
  LifetimeToken::Watch lifetime() const { return lifetime_.watch(); }

  // Real clock: runs until quit(). runFor and runUntil bound the run for tools and loopback tests.
  void run();
  void quit() { quitting_ = true; }
  bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout);
  void runOnce(int maxWaitMs);

  // Virtual clock: moves time forward, firing everything due in deadline order.
  void advance(std::chrono::microseconds span);
  // Runs what is due now (deferred calls and timers at the current time) without moving time.
  void flush();

 private:
  struct Deadline {
    std::int64_t at;
    std::uint64_t order;
    bool operator<(const Deadline& other) const {
      return at != other.at ? at < other.at : order < other.order;
    }
  };
  struct FdWatch {
    int fd;
    short events;
    std::function<void(short)> fn;
  };

  std::int64_t nextFrameAt() const;
  bool runNextDueTimer(std::int64_t until);
  void runDeferred();
  void raiseFrame();
  void pollIo(int timeoutMs);
  void setVirtualNow(std::int64_t micros);

  std::shared_ptr<Clock> clock_;
  std::map<Deadline, TimerId> queue_;
  std::map<TimerId, std::pair<Deadline, std::function<void()>>> timers_;
  std::uint64_t nextOrder_ = 1;
  std::deque<std::function<void()>> deferred_;
  EventDispatcher frames_;
  EventDispatcher pollers_;
  using FdWatches = std::map<std::uint64_t, FdWatch>;
  std::shared_ptr<FdWatches> fdWatches_ = std::make_shared<FdWatches>();
  std::uint64_t nextWatchId_ = 1;
  double frameRate_ = 60;
  std::int64_t frameOrigin_ = 0;
  std::uint64_t frameCount_ = 0;
  std::uint64_t framesSinceOrigin_ = 0;
  bool quitting_ = false;
  LifetimeToken lifetime_;
};

}  // namespace qv
