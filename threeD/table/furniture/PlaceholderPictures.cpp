/*
 * Paints both pictures pixel by pixel: a fill over the whole bitmap, then a second colour on the
 * border and, for the blocked one, on a bar. Each call makes a new bitmap.
 */
#include "threeD/table/furniture/PlaceholderPictures.h"

#include <cstdlib>

namespace qv {

namespace {
constexpr int kBorder = 4;
constexpr std::uint32_t kGhostFill = 0x40FFE8B0;
constexpr std::uint32_t kGhostEdge = 0xE0FFD980;
constexpr std::uint32_t kBlockedFill = 0xC0201810;
constexpr std::uint32_t kBlockedMark = 0xE0902010;

// On the 64 x 90 picture the edge is columns 0-3 and 60-63 and rows 0-3 and 86-89.
bool onEdge(int x, int y) {
  return x < kBorder || y < kBorder || x >= PlaceholderPictures::kWidth - kBorder ||
         y >= PlaceholderPictures::kHeight - kBorder;
}
}  // namespace

BitmapDataPtr PlaceholderPictures::ghost() {
  auto picture = BitmapData::create(kWidth, kHeight, true, kGhostFill);
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (onEdge(x, y)) picture->setPixel32(x, y, kGhostEdge);
  return picture;
}

BitmapDataPtr PlaceholderPictures::blocked() {
  auto picture = BitmapData::create(kWidth, kHeight, true, kBlockedFill);
  // The middle is 45, so the bar fills rows 42 to 48 and columns 9 to 55, clear of the border.
  const int middle = kHeight / 2;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if (onEdge(x, y) || (std::abs(y - middle) < kBorder && x > 2 * kBorder && x < kWidth - 2 * kBorder))
        picture->setPixel32(x, y, kBlockedMark);
  return picture;
}

}  // namespace qv
