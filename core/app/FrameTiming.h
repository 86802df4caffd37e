#pragma once

#include <cstdint>

#include "platform/event/Subscription.h"
#include "platform/loop/Loop.h"

namespace qv {

// Measures the time between display frames so frame-stepped animations keep their duration on
// slow devices.
class FrameTiming {
 public:
  explicit FrameTiming(Loop& loop = Loop::main());

  // Milliseconds per frame at the loop's frame rate, fraction dropped.
  int frameTargetTime() const { return frameTargetTime_; }
  // Milliseconds between the last two frames; 0 until the second frame.
  std::int64_t lastFrameTime() const { return lastFrameTime_; }
  // Whole target frame times the last frame took: at least 1, else the ratio rounded up.
  int nextFrameOffset() const;

  // Exposed for tests that feed frame stamps directly.
  void onFrame(std::int64_t nowMs);

 private:
  int frameTargetTime_;
  std::int64_t lastFrameTime_ = 0;
  std::int64_t lastStamp_ = -1;
  Subscription frames_;
};

}  // namespace qv
