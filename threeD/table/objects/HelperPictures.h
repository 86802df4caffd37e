#pragma once

#include "platform/display/BitmapData.h"

namespace qv {

// The move hints' own artwork, drawn in code: a gold arrow pointing to the picture's top edge and
// a red cross, each on a transparent square.
class HelperPictures {
 public:
  static constexpr int kSide = 64;
  static BitmapDataPtr arrow();
  static BitmapDataPtr cross();
};

}  // namespace qv
