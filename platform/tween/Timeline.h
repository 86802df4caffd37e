#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Animation.h"

namespace qv {

struct TimelineConfig {
  double delay = 0;
  int repeat = 0;  // further runs after the first; Animation::kEndless for no end
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
};

// Runs tweens and other timelines at offsets from its own start: in sequence, in parallel,
// staggered, or at any offsets. Its animations are run by it alone (starting one of them does
// nothing); killing the timeline kills the ones still running. A timeline that repeats runs its
// animations again from their starts.
class Timeline : public Animation {
 public:
  using Config = TimelineConfig;
  using Steps = std::vector<std::shared_ptr<Animation>>;

  static std::shared_ptr<Timeline> create(Config config = {});
  // Each step starts when the one before it has ended.
  static std::shared_ptr<Timeline> sequence(Steps steps, Config config = {});
  // Every part starts at once.
  static std::shared_ptr<Timeline> parallel(Steps parts, Config config = {});
  // Part i starts i × interval seconds after the first.
  static std::shared_ptr<Timeline> staggered(Steps parts, double interval, Config config = {});

  ~Timeline() override;

  // At an offset in seconds from the timeline's start (after its delay). An animation that
  // belongs to a timeline already is left where it is; a running one is taken off the engine.
  Timeline& add(std::shared_ptr<Animation> animation, double at = 0);
  // When everything added so far has ended, plus a gap (a negative gap overlaps).
  Timeline& append(std::shared_ptr<Animation> animation, double gap = 0);
  // A call at an offset.
  Timeline& call(std::function<void()> fn, double at);

  double cycleDuration() const override;
  std::size_t size() const { return children_.size(); }

 private:
  struct Child {
    std::shared_ptr<Animation> animation;
    double at;
  };

  explicit Timeline(Config config);
  void render(double fraction, int cycle, double cycleTime) override;
  void finish() override;
  void released() override;
  void rewound() override;
  void runChildrenTo(double time);
  void rewindChildren();

  std::vector<Child> children_;  // in order of their offsets, equal offsets in order of adding
  int currentCycle_ = -1;
};

}  // namespace qv
