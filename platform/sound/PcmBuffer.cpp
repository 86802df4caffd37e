/*
 * Converts a time to a frame index, rounding down: 10 ms gives 441.
 */
#include "platform/sound/PcmBuffer.h"

#include <algorithm>
#include <cmath>

namespace qv {

std::size_t PcmBuffer::frameAt(double ms, std::size_t frames) {
  // NaN fails this comparison too and gives 0.
  if (!(ms > 0)) return 0;
  double frame = std::floor(ms * kRate / 1000.0);
  return std::min(frames, static_cast<std::size_t>(std::min(frame, static_cast<double>(frames))));
}

}  // namespace qv
