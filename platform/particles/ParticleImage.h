#pragma once

#include "platform/display/BitmapData.h"

namespace qv {

// Pictures of single particles. Only their alpha counts: the renderer paints each particle's
// colour through it, so one white picture serves every colour.
class ParticleImage {
 public:
  // A round dot, opaque in the middle and fading to nothing at the radius.
  static BitmapDataPtr radialDot(double radius);
};

}  // namespace qv
