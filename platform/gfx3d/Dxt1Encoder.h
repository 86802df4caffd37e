#pragma once

#include <cstdint>
#include <vector>

#include "platform/gfx3d/BitmapView.h"

namespace qv {

// Packs an opaque picture into DXT1 blocks (4x4 pixels in 8 bytes, an eighth of RGBA), which the
// GL driver samples as they are. Each block takes the two ends of its colours' spread along the
// channel that varies most, with the other channels following it up or down.
class Dxt1Encoder {
 public:
  // True when every pixel's alpha is full: DXT1 keeps no alpha in its four-colour blocks.
  static bool opaque(const BitmapView& bitmap);
  // The picture's blocks, left to right and top down; sides must be multiples of 4.
  static std::vector<std::uint8_t> encode(const BitmapView& bitmap);
  // The colour a 5:6:5 word stands for, as 0xRRGGBB.
  static std::uint32_t expand(std::uint16_t packed);
};

}  // namespace qv
