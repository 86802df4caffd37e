/*
 * Computes the scale and position of a number of faces from the stage alone, keeping no state
 * between calls. places() settles the columns and the common scale first, then sets each face by
 * its index.
 */
#include "hud/closeup/CloseupLayout.h"

#include <algorithm>

namespace qv {

double CloseupLayout::baseScale(const Stage& stage) {
  const double s = stage.height / kCardHeight / (stage.mobile ? 0.9 : 1.33);
  if (!stage.mobile) return std::min(s, 1.0);
  // Mobile scales between 1 and 1.1 snap to 1: a height of 420 gives 1.04 and so 1.
  if (s > 1.1) return 1.1;
  return s > 1 ? 1 : s;
}

double CloseupLayout::scale(int count, const Stage& stage) {
  const double s1 = baseScale(stage);
  if (count < 2) return s1;
  const double s2 = std::min((stage.height - 4 * kSpace) / 2 / kCardHeight, 1.0);
  const int c = columns(count);
  double k = (stage.available - (c + 1) * kSpace) / c / kCardWidth;
  k = std::min(k, count > c ? s2 : s1);
  return std::max(k, kMinScale);
}

std::vector<Rect> CloseupLayout::places(int count, const Stage& stage) {
  std::vector<Rect> faces;
  if (count <= 0) return faces;
  const int c = columns(count);
  const bool twoRows = count > c;
  const double k = scale(count, stage);
  const double w = kCardWidth * k;
  const double h = kCardHeight * k;
  const bool overflow = kSpace * (c + 1) + w * c > stage.available;
  for (int index = 0; index < count; ++index) {
    const int row = index / c;
    const int column = index % c;
    const double centre = twoRows ? stage.height * (row ? 0.75 : 0.25) : stage.height * 0.5;
    // Three faces in a width of 400 stay at scale 0.5, 165 wide; they would need 535, so they
    // start at 0, 100 and 200.
    const double x = overflow ? stage.available / (c + 1) * column : kSpace * (column + 1) + w * column;
    faces.push_back({x, centre - h / 2, w, h});
  }
  return faces;
}

}  // namespace qv
