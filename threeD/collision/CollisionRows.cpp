/*
 * Sizes two card rows to a stage from the longer row's count, then finds each card's left edge so
 * that a shorter row is centred with the same scale and spacing.
 */
#include "threeD/collision/CollisionRows.h"

#include <algorithm>

#include "game/card/Card.h"

namespace qv {

CollisionRows CollisionRows::fit(double stageWidth, double stageHeight, std::size_t count) {
  const double n = static_cast<double>(std::max<std::size_t>(count, 1));
  const double faceWidth = Card::cardWidth;
  const double faceHeight = Card::cardHeight;
  const double heightFit = (stageHeight - 3 * kMargin) / 2 / faceHeight;
  const double widthFit = (stageWidth - kMargin * (n + 1)) / n / faceWidth;
  CollisionRows rows;
  if (widthFit < kMinScale) {
    // Spacing gives way once the scale may not shrink further: on a 1000 wide stage with 12 faces
    // 200 wide, widthFit is 0.3625, so cards are 100 wide and the space is (980 - 1200) / 11 =
    // -20, an overlap.
    rows.cardScale = kMinScale;
    rows.cardSpace = n > 1 ? (stageWidth - 2 * kMargin - faceWidth * kMinScale * n) / (n - 1) : kMargin;
  } else {
    rows.cardScale = std::clamp(std::min(heightFit, widthFit), kMinScale, kMaxScale);
  }
  rows.cardWidth = faceWidth * rows.cardScale;
  rows.cardHeight = faceHeight * rows.cardScale;
  const double gap = (stageHeight - 2 * rows.cardHeight) / 3;
  rows.opponentTop = gap;
  rows.heroTop = 2 * gap + rows.cardHeight;
  return rows;
}

double CollisionRows::left(double stageWidth, std::size_t k, std::size_t i) const {
  const double count = static_cast<double>(k);
  const double first = (stageWidth - cardWidth * count - cardSpace * (count - 1)) / 2;
  return first + static_cast<double>(i) * (cardWidth + cardSpace);
}

}  // namespace qv
