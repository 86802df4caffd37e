#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/loop/Loop.h"

namespace qv {

class Animation;

// Runs the started animations on a loop's frames (at the tweens' frame priority, after logic
// and before rendering), timed by the loop's clock. It keeps each started animation alive until
// it ends, so a tween can be started and forgotten. With nothing to run it leaves the frames alone.
class TweenEngine {
 public:
  explicit TweenEngine(Loop& loop);
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;
  ~TweenEngine();

  // The engine its owner made current (the running client's own), else one on the process-wide
  // loop (made again when a test replaced that loop).
  static TweenEngine& main();
  static void resetForTesting();

  Loop& loop() { return loop_; }
  // Started animations that have not ended yet.
  std::size_t runningCount() const;

 private:
  friend class Animation;
  struct Entry {
    std::shared_ptr<Animation> animation;
    std::int64_t startMicros;
    std::uint64_t run;  // which start of the animation this entry times
  };

  void add(std::shared_ptr<Animation> animation);
  void tick();
  static bool current(const Entry& entry);

  Loop& loop_;
  std::vector<Entry> entries_;
  Subscription frames_;
};

}  // namespace qv
