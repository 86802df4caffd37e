/*
 * Plays child animations against one clock of its own. add() keeps the children sorted by offset
 * and marks them as owned; each step then reaches render(), which settles a change of run before
 * moving the children to the present time. Children are advanced directly, without the engine, and
 * ending or rewinding the timeline passes down to them.
 */
#include "platform/tween/Timeline.h"

#include <algorithm>
#include <cmath>

#include "platform/tween/Tween.h"

namespace qv {

namespace {
// Runs skipped within one step (a long frame over a short repeating timeline) are replayed up
// to this many, so their callbacks still fire in order.
constexpr int kMaxReplayedRuns = 100;
}  // namespace

Timeline::Timeline(Config config)
    : Animation(config.delay, config.repeat, false,
                {std::move(config.onStart), std::move(config.onUpdate), std::move(config.onComplete)}) {}

Timeline::~Timeline() = default;

std::shared_ptr<Timeline> Timeline::create(Config config) {
  return std::shared_ptr<Timeline>(new Timeline(std::move(config)));
}

std::shared_ptr<Timeline> Timeline::sequence(Steps steps, Config config) {
  auto timeline = create(std::move(config));
  for (auto& step : steps) timeline->append(std::move(step));
  return timeline;
}

std::shared_ptr<Timeline> Timeline::parallel(Steps parts, Config config) {
  return staggered(std::move(parts), 0, std::move(config));
}

std::shared_ptr<Timeline> Timeline::staggered(Steps parts, double interval, Config config) {
  auto timeline = create(std::move(config));
  double step = std::isfinite(interval) ? std::max(0.0, interval) : 0.0;
  for (std::size_t i = 0; i < parts.size(); ++i)
    timeline->add(std::move(parts[i]), step * static_cast<double>(i));
  return timeline;
}

Timeline& Timeline::add(std::shared_ptr<Animation> animation, double at) {
  if (!animation || animation->parent_ || animation.get() == this) return *this;
  // Back to Idle without completing, so it plays from its start here; its engine entry lapses once
  // parent_ is set.
  if (animation->running()) animation->rewind();
  animation->parent_ = this;
  double offset = std::isfinite(at) ? std::max(0.0, at) : 0.0;
  auto position = std::upper_bound(children_.begin(), children_.end(), offset,
                                   [](double value, const Child& child) { return value < child.at; });
  children_.insert(position, Child{std::move(animation), offset});
  return *this;
}

Timeline& Timeline::append(std::shared_ptr<Animation> animation, double gap) {
  double end = cycleDuration();
  // A child at 0.2 lasting 0.5 ends at 0.7, so a gap of -0.1 gives 0.6; add() raises a negative
  // result to 0.
  return add(std::move(animation), std::isfinite(end) ? end + gap : end);
}

Timeline& Timeline::call(std::function<void()> fn, double at) {
  // A tween without tracks has nothing to move and completes on its first step, which is what
  // makes the call.
  return add(Tween::create({}, {.duration = 0, .onComplete = std::move(fn)}), at);
}

double Timeline::cycleDuration() const {
  double end = 0;
  for (const Child& child : children_) end = std::max(end, child.at + child.animation->totalDuration());
  return end;
}

void Timeline::render(double, int cycle, double cycleTime) {
  // Going from cycle 2 to 5 finishes run 2, replays 3 and 4 in full and rewinds for 5. A
  // currentCycle_ of -1 stands for no run yet, so nothing needs finishing.
  if (cycle != currentCycle_) {
    if (currentCycle_ >= 0) {
      double run = cycleDuration();
      runChildrenTo(run);  // the end of the run before
      int skipped = std::min(cycle - currentCycle_ - 1, kMaxReplayedRuns);
      for (int i = 0; i < skipped && running(); ++i) {
        rewindChildren();
        runChildrenTo(run);
      }
      rewindChildren();
    }
    currentCycle_ = cycle;
  }
  if (running()) runChildrenTo(cycleTime);
}

void Timeline::runChildrenTo(double time) {
  // Children may be added by callbacks on the way; they join on the next step.
  std::vector<Child> children = children_;
  for (const Child& child : children) {
    if (!running()) return;
    Animation& animation = *child.animation;
    // Not due yet, or ended in this run; an ended child waits for rewindChildren() before it plays
    // again.
    if (time < child.at - kTimeEpsilon || animation.ended()) continue;
    // Set by hand, because start() refuses an animation with a parent.
    if (!animation.started()) animation.state_ = State::Running;
    animation.advanceTo(time - child.at);
  }
}

void Timeline::rewindChildren() {
  for (const Child& child : children_) child.animation->rewind();
}

void Timeline::finish() {
  std::vector<Child> children = children_;
  for (const Child& child : children) {
    if (!running()) return;
    child.animation->complete();
  }
}

void Timeline::released() {
  std::vector<Child> children = children_;
  for (const Child& child : children) child.animation->kill();
}

void Timeline::rewound() {
  // Makes the next render() begin afresh instead of first finishing the run it was in.
  currentCycle_ = -1;
  rewindChildren();
}

}  // namespace qv
