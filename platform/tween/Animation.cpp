/*
 * Takes an animation from Idle through Running to an end state, with rewind() leading back to
 * Idle. Time arrives through advanceTo(), which opens the animation once its delay is over, turns
 * seconds into a cycle and a fraction, and passes them to the subclass's render(). Hooks and
 * callbacks may end the animation on the way, so running() is asked again before going on.
 */
#include "platform/tween/Animation.h"

#include <cmath>

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenGroup.h"

namespace qv {

namespace {
double sanitisedDelay(double delay) {
  return std::isfinite(delay) && delay > 0 ? delay : 0;
}
}  // namespace

Animation::Animation(double delay, int repeat, bool yoyo, Callbacks callbacks)
    : delay_(sanitisedDelay(delay)),
      repeat_(repeat < 0 ? kEndless : repeat),
      yoyo_(yoyo),
      callbacks_(std::move(callbacks)) {}

Animation::~Animation() = default;

double Animation::totalDuration() const {
  double run = cycleDuration();
  if (!(run > 0)) return delay_;
  if (endless()) return kForever;
  return delay_ + run * (repeat_ + 1);
}

void Animation::start() {
  start(TweenEngine::main());
}

void Animation::start(TweenEngine& engine) {
  if (parent_ || running()) return;
  if (ended()) rewind();
  state_ = State::Running;
  // Gives this start its own number, by which the engine tells its entry from those of earlier
  // starts.
  ++runs_;
  engine.add(shared_from_this());
}

void Animation::kill() {
  if (running()) end(State::Killed);
}

void Animation::complete() {
  if (ended()) return;
  auto self = shared_from_this();
  state_ = State::Running;
  beginOnce();
  if (!running()) return;
  finish();
  if (!running()) return;
  if (callbacks_.onUpdate) callbacks_.onUpdate();
  if (running()) end(State::Completed);
}

void Animation::advanceTo(double t) {
  if (!running() || t < delay_ - kTimeEpsilon) return;
  // Keeps the object alive if a callback drops the last outside reference.
  auto self = shared_from_this();
  beginOnce();
  if (!running()) return;

  double run = cycleDuration();
  double active = std::max(0.0, t - delay_);
  bool finished = !(run > 0) || (!endless() && active >= run * (repeat_ + 1) - kTimeEpsilon);
  if (finished) {
    render(finalFraction(), lastCycle(), std::max(run, 0.0));
  } else {
    // With run 0.5 and active 0.7 this gives cycle 1, cycleTime 0.2 and fraction 0.4, which yoyo
    // turns into 0.6. The epsilon puts a sum just short of a boundary into the next cycle.
    double cycles = std::floor((active + kTimeEpsilon) / run);
    int cycle = cycles < 1e9 ? static_cast<int>(cycles) : 1'000'000'000;
    double cycleTime = std::max(0.0, active - cycles * run);
    double fraction = cycleTime / run;
    if (yoyo_ && cycle % 2 == 1) fraction = 1.0 - fraction;
    render(fraction, cycle, cycleTime);
  }
  if (!running()) return;
  if (callbacks_.onUpdate) callbacks_.onUpdate();
  if (finished && running()) end(State::Completed);
}

void Animation::rewind() {
  if (running()) released();
  state_ = State::Idle;
  begun_ = false;
  rewound();
}

void Animation::endSilently() {
  if (running()) end(State::Killed);
}

double Animation::finalFraction() const {
  if (!yoyo_ || endless()) return 1.0;
  // An odd repeat makes an even number of runs, the last one backwards: repeat 1 ends at 0.0.
  return repeat_ % 2 == 1 ? 0.0 : 1.0;
}

int Animation::lastCycle() const {
  return endless() ? 0 : repeat_;
}

void Animation::beginOnce() {
  if (begun_) return;
  begun_ = true;
  begin();
  if (running() && callbacks_.onStart) callbacks_.onStart();
}

void Animation::end(State how) {
  auto self = shared_from_this();
  // Set before the hooks, so a kill() from inside them finds the animation ended and does nothing.
  state_ = how;
  released();
  if (how == State::Completed && callbacks_.onComplete) callbacks_.onComplete();
  notifyGroup();
}

void Animation::notifyGroup() {
  if (auto group = std::exchange(group_, {}).lock()) group->memberEnded(*this);
}

}  // namespace qv
