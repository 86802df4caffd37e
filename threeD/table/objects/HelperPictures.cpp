/*
 * Fills two 64 by 64 pictures pixel by pixel from distance tests, leaving every other pixel
 * transparent.
 */
#include "threeD/table/objects/HelperPictures.h"

#include <cmath>
#include <cstdlib>

namespace qv {

namespace {
constexpr std::uint32_t kArrowColour = 0xFFE8C060;
constexpr std::uint32_t kCrossColour = 0xFFD03020;
}  // namespace

BitmapDataPtr HelperPictures::arrow() {
  auto picture = BitmapData::create(kSide, kSide, true, 0);
  const int mid = kSide / 2;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // A head over the upper half (widening downwards) and a shaft below it.
      const bool head = y < mid && std::abs(x - mid) <= y;
      // Here mid is 32, so row 10 of the head fills x 22 to 42, while the shaft takes x 24 to 40
      // on rows 32 to 59.
      const bool shaft = y >= mid && y < kSide - 4 && std::abs(x - mid) <= kSide / 8;
      if (head || shaft) picture->setPixel32(x, y, kArrowColour);
    }
  }
  return picture;
}

BitmapDataPtr HelperPictures::cross() {
  auto picture = BitmapData::create(kSide, kSide, true, 0);
  const int thickness = kSide / 10;
  for (int y = 4; y < kSide - 4; ++y) {
    for (int x = 4; x < kSide - 4; ++x) {
      // Thickness is 6: a band of at most 13 pixels a row around each diagonal.
      if (std::abs(x - y) <= thickness || std::abs(x + y - (kSide - 1)) <= thickness)
        picture->setPixel32(x, y, kCrossColour);
    }
  }
  return picture;
}

}  // namespace qv
