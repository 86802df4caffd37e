#pragma once

#include "platform/display/BitmapData.h"

namespace qv {

// The placeholders' own artwork, drawn in code at a card's proportions: a pale gold outline for a
// free slot and a dark card with a bar for a zone without slots.
class PlaceholderPictures {
 public:
  static constexpr int kWidth = 64, kHeight = 90;
  static BitmapDataPtr ghost();
  static BitmapDataPtr blocked();
};

}  // namespace qv
