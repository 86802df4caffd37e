#pragma once

#include <vector>

#include "platform/display/Rect.h"

namespace qv {

// Where the open close-ups stand: up to three in one row, more in two rows of ceil(n / 2), all
// scaled to fit the available width (in a battle, the strip left of the random deck) and never
// below half size; faces that still do not fit share the width evenly and overlap.
class CloseupLayout {
 public:
  static constexpr double kCardWidth = 330;
  static constexpr double kCardHeight = 450;
  static constexpr double kSpace = 10;
  static constexpr double kMinScale = 0.5;

  struct Stage {
    double available;  // width left for the faces
    double height;
    bool mobile;
  };

  CloseupLayout() = delete;

  // The scale of a lone close-up.
  static double baseScale(const Stage& stage);
  static int columns(int count) { return count > 3 ? (count + 1) / 2 : count; }
  static double scale(int count, const Stage& stage);
  // The face of each close-up in opening order.
  static std::vector<Rect> places(int count, const Stage& stage);
};

}  // namespace qv
