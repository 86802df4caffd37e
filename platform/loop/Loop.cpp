#include "platform/loop/Loop.h"

#include <poll.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/lifetime/CurrentInstance.h"
#include "platform/log/FailureBoundary.h"
#include "platform/loop/FrameDemand.h"

namespace qv {

namespace {
std::unique_ptr<Loop>& mainLoop() {
  static std::unique_ptr<Loop> loop;
  return loop;
}

constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();

std::int64_t frameTime(std::int64_t origin, std::uint64_t frame, double fps) {
  double interval = 1e6 / fps;  // as nextFrameAt counts
  return origin + static_cast<std::int64_t>(std::llround(static_cast<double>(frame) * interval));
}

// After frames were not wanted for a while on the real clock, the next one comes at once, never
// as a burst of the frames nobody asked for.
void catchUpFrames(std::int64_t now, double fps, std::int64_t& origin, std::uint64_t& sinceOrigin) {
  if (frameTime(origin, sinceOrigin + 1, fps) >= now) return;
  origin = now - static_cast<std::int64_t>(std::llround(1e6 / fps));
  sinceOrigin = 0;
}

// On the virtual clock the frame times passed while no frame was wanted are gone: the next frame
// comes at the grid's next time after them (through: at that time too).
void passFrames(std::int64_t until, bool through, double fps, std::int64_t origin,
                std::uint64_t& sinceOrigin) {
  auto passed = [&] {
    std::int64_t next = frameTime(origin, sinceOrigin + 1, fps);
    return through ? next <= until : next < until;
  };
  if (!passed()) return;
  const double interval = 1e6 / fps;
  auto guess = static_cast<std::uint64_t>(std::max(0.0, static_cast<double>(until - origin) / interval - 1));
  sinceOrigin = std::max(sinceOrigin, guess);
  while (passed()) ++sinceOrigin;
}
}  // namespace

Loop::Loop(std::shared_ptr<Clock> clock) : clock_(std::move(clock)), frameOrigin_(clock_->nowMicros()) {}

Loop::~Loop() {
  FrameDemand::forget(*this);
}

Loop& Loop::main() {
  if (Loop* owned = CurrentInstance<Loop>::get()) return *owned;
  auto& loop = mainLoop();
  if (!loop) loop = std::make_unique<Loop>(std::make_shared<SteadyClock>());
  return *loop;
}

Loop& Loop::startVirtual() {
  mainLoop() = std::make_unique<Loop>(std::make_shared<VirtualClock>());
  return *mainLoop();
}

Loop& Loop::startReal() {
  mainLoop() = std::make_unique<Loop>(std::make_shared<SteadyClock>());
  return *mainLoop();
}

Loop::TimerId Loop::setTimeout(double delayMs, std::function<void()> fn) {
  double delay = std::isfinite(delayMs) ? std::max(0.0, delayMs) : 0.0;
  Deadline deadline{nowMicros() + static_cast<std::int64_t>(std::llround(delay * 1000.0)), nextOrder_++};
  TimerId id = deadline.order;
  queue_.emplace(deadline, id);
  timers_.emplace(id, std::make_pair(deadline, std::move(fn)));
  return id;
}

void Loop::clearTimeout(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end()) return;
  queue_.erase(it->second.first);
  timers_.erase(it);
}

void Loop::defer(std::function<void()> fn) {
  deferred_.push_back(std::move(fn));
}

void Loop::setFrameRate(double fps) {
  if (!(fps > 0)) return;
  frameRate_ = fps;
  frameOrigin_ = nowMicros();
  framesSinceOrigin_ = 0;
}

Subscription Loop::addPoller(std::function<void()> fn) {
  return pollers_.on(kPollEvent, [fn = std::move(fn)](Event&) { fn(); });
}

Subscription Loop::watchFd(int fd, short events, std::function<void(short)> fn) {
  std::uint64_t id = nextWatchId_++;
  fdWatches_->emplace(id, FdWatch{fd, events, std::move(fn)});
  return Subscription([weak = std::weak_ptr<FdWatches>(fdWatches_), id] {
    if (auto watches = weak.lock()) watches->erase(id);
  });
}

void Loop::setWatchedEvents(int fd, short events) {
  for (auto& [id, watch] : *fdWatches_)
    if (watch.fd == fd) watch.events = events;
}

std::int64_t Loop::nextFrameAt() const {
  double interval = 1e6 / frameRate_;
  return frameOrigin_ +
         static_cast<std::int64_t>(std::llround(static_cast<double>(framesSinceOrigin_ + 1) * interval));
}

bool Loop::runNextDueTimer(std::int64_t until) {
  if (queue_.empty()) return false;
  auto first = queue_.begin();
  if (first->first.at > until) return false;
  TimerId id = first->second;
  queue_.erase(first);
  auto it = timers_.find(id);
  std::function<void()> fn = std::move(it->second.second);
  timers_.erase(it);
  if (fn) FailureBoundary::run("timer", fn);
  return true;
}

void Loop::runDeferred() {
  // Calls deferred by a deferred call run in the same pass, after the ones before them.
  while (!deferred_.empty()) {
    std::function<void()> fn = std::move(deferred_.front());
    deferred_.pop_front();
    if (fn) FailureBoundary::run("deferred call", fn);
  }
}

void Loop::raiseFrame() {
  FrameDemand::raised(*this);
  ++frameCount_;
  ++framesSinceOrigin_;
  if (!clock_->isVirtual() && nowMicros() > nextFrameAt()) {
    // Running late: skip the missed frames instead of firing a burst of them.
    frameOrigin_ = nowMicros();
    framesSinceOrigin_ = 0;
  }
  Event frame(kFrameEvent);
  frames_.dispatchEvent(frame);
  runDeferred();
}

void Loop::pollIo(int timeoutMs) {
  std::vector<pollfd> fds;
  std::vector<std::uint64_t> ids;
  for (const auto& [id, watch] : *fdWatches_) {
    fds.push_back(pollfd{watch.fd, watch.events, 0});
    ids.push_back(id);
  }
  int ready = ::poll(fds.empty() ? nullptr : fds.data(), fds.size(), timeoutMs < 0 ? -1 : timeoutMs);
  if (ready <= 0) return;
  for (std::size_t i = 0; i < fds.size(); ++i) {
    if (fds[i].revents == 0) continue;
    auto it = fdWatches_->find(ids[i]);  // an earlier handler may have removed it
    if (it == fdWatches_->end()) continue;
    auto fn = it->second.fn;
    FailureBoundary::run("descriptor watch", [&] { fn(fds[i].revents); });
    runDeferred();
  }
}

void Loop::setVirtualNow(std::int64_t micros) {
  if (auto* virtualClock = dynamic_cast<VirtualClock*>(clock_.get()))
    virtualClock->set(std::max(micros, virtualClock->nowMicros()));
}

void Loop::runOnce(int maxWaitMs) {
  Event poll(kPollEvent);
  pollers_.dispatchEvent(poll);
  runDeferred();
  std::int64_t now = nowMicros();
  std::int64_t next = kNever;
  if (FrameDemand::wanted(*this)) {
    if (!clock_->isVirtual()) catchUpFrames(now, frameRate_, frameOrigin_, framesSinceOrigin_);
    next = nextFrameAt();
  }
  if (!queue_.empty()) next = std::min(next, queue_.begin()->first.at);
  // A negative limit: nothing but a descriptor or the next deadline ends the wait.
  int wait = maxWaitMs < 0 ? -1 : maxWaitMs;
  if (next != kNever) {
    std::int64_t limit = maxWaitMs < 0 ? std::numeric_limits<int>::max() : maxWaitMs;
    wait = static_cast<int>(std::clamp<std::int64_t>((next - now + 999) / 1000, 0, limit));
  }
  pollIo(wait);
  now = nowMicros();
  while (runNextDueTimer(now)) runDeferred();
  runDeferred();
  if (!FrameDemand::wanted(*this)) return;
  if (!clock_->isVirtual()) catchUpFrames(nowMicros(), frameRate_, frameOrigin_, framesSinceOrigin_);
  if (nowMicros() >= nextFrameAt()) raiseFrame();
}

void Loop::run() {
  quitting_ = false;
  while (!quitting_) runOnce(FrameDemand::idleWaitLimit(*this));
}

bool Loop::runUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  std::int64_t deadline = nowMicros() + std::chrono::microseconds(timeout).count();
  quitting_ = false;
  while (!done()) {
    if (quitting_ || nowMicros() >= deadline) return done();
    if (clock_->isVirtual())
      advance(std::chrono::milliseconds(1));
    else
      runOnce(5);
  }
  return true;
}

void Loop::advance(std::chrono::microseconds span) {
  std::int64_t target = nowMicros() + std::max<std::int64_t>(0, span.count());
  Event poll(kPollEvent);
  pollers_.dispatchEvent(poll);
  pollIo(0);
  runDeferred();
  for (;;) {
    const bool framed = FrameDemand::wanted(*this);
    std::int64_t frameAt = framed ? nextFrameAt() : kNever;
    bool timerFirst = !queue_.empty() && queue_.begin()->first.at <= frameAt;
    std::int64_t next = timerFirst ? queue_.begin()->first.at : frameAt;
    if (next > target) break;
    // A timer on a frame time runs first; a frame it asks for still comes at that time.
    if (!framed) passFrames(next, false, frameRate_, frameOrigin_, framesSinceOrigin_);
    setVirtualNow(next);
    if (timerFirst) {
      runNextDueTimer(next);
      runDeferred();
    } else {
      raiseFrame();
    }
  }
  if (!FrameDemand::wanted(*this)) passFrames(target, true, frameRate_, frameOrigin_, framesSinceOrigin_);
  setVirtualNow(target);
  runDeferred();
}

void Loop::flush() {
  advance(std::chrono::microseconds(0));
}

}  // namespace qv
