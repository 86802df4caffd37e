#include "core/app/FrameTiming.h"

#include <cmath>

#include "platform/loop/FrameDemand.h"

namespace qv {

FrameTiming::FrameTiming(Loop& loop) : frameTargetTime_(static_cast<int>(1000.0 / loop.frameRate())) {
  frames_ = FrameDemand::onRaisedFrame(
      loop, [this, &loop] { onFrame(loop.nowMs()); }, FramePriority::kLogic);
}

void FrameTiming::onFrame(std::int64_t nowMs) {
  if (lastStamp_ >= 0) lastFrameTime_ = nowMs - lastStamp_;
  lastStamp_ = nowMs;
}

int FrameTiming::nextFrameOffset() const {
  if (frameTargetTime_ <= 0) return 1;
  // Stamps are whole milliseconds, so a frame on time can measure one more than the target
  // (17 ms at 60 fps); that must not count as a second frame.
  double ratio = static_cast<double>(lastFrameTime_ - 1) / frameTargetTime_;
  return ratio < 1 ? 1 : static_cast<int>(std::ceil(ratio));
}

}  // namespace qv
