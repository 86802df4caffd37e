#pragma once

#include <cstddef>

namespace qv {

// Where the collision display puts its two card rows on a stage: the opponent's row above, the
// hero's below, each centred; cards shrink to fit down to half size and then overlap evenly.
struct CollisionRows {
  static constexpr double kMargin = 10;
  static constexpr double kMinScale = 0.5;
  static constexpr double kMaxScale = 1;

  double cardScale = 1;
  double cardSpace = kMargin;
  double cardWidth = 0;
  double cardHeight = 0;
  double opponentTop = 0;
  double heroTop = 0;

  // n is the longer row's card count, at least 1.
  static CollisionRows fit(double stageWidth, double stageHeight, std::size_t n);
  // The left edge of card i of a row of k cards.
  double left(double stageWidth, std::size_t k, std::size_t i) const;
};

}  // namespace qv
