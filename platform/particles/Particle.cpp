/*
 * Packs a fractional alpha into the top byte of the colour and leaves the other three bytes alone.
 */
#include "platform/particles/Particle.h"

#include <algorithm>
#include <cmath>

namespace qv {

void Particle::setAlpha(double value) {
  // The clamp keeps the result within one byte: 0.5 becomes 128, and 1.7 becomes 255.
  const auto byte = static_cast<std::uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
  color = (color & 0x00FFFFFFu) | (byte << 24);
}

}  // namespace qv
