/*
 * Computes a position for each item from its index, the layout's own position and the three
 * margins, and gives it the layout's rotation. The poses are worked out afresh from the whole list
 * on every align(), so adding, removing or changing a margin needs no bookkeeping of its own.
 */
#include "threeD/layout/ListLayout3D.h"

namespace qv {

std::shared_ptr<ListLayout3D> ListLayout3D::create(const Config& config) {
  auto layout = std::shared_ptr<ListLayout3D>(new ListLayout3D());
  layout->applyConfig(config);
  return layout;
}

void ListLayout3D::applyConfig(const Config& config) {
  // The margins and the row's shape before the base adds any configured items.
  if (config.marginX != 0) marginX_ = config.marginX;
  if (config.marginY != 0) marginY_ = config.marginY;
  if (config.marginZ != 0) marginZ_ = config.marginZ;
  if (config.alignX) alignX_ = true;
  if (config.alignY) alignY_ = true;
  if (config.alignZ) alignZ_ = true;
  if (config.reverse) reverse_ = true;
  Layout3D::applyConfig(config);
}

void ListLayout3D::setMargin(int& field, double margin) {
  const int value = static_cast<int>(margin);  // fractions are cut
  // The comparison is made after cutting, so going from 2 to 2.9 changes nothing and does not
  // realign.
  if (field == value) return;
  field = value;
  align();
}

void ListLayout3D::align() {
  const double margins[3] = {double(marginX_), double(marginY_), double(marginZ_)};
  const double origin[3] = {x(), y(), z()};
  const int count = length();
  const int main = mainAxis();
  for (int i = 0; i < count; ++i) {
    double at[3];
    for (int axis = 0; axis < 3; ++axis) {
      // Reversed, with three items, origin 0, margins 10 in x and 1 in y and x as main axis, x
      // runs 20, 10, 0 and y runs 0, -1, -2.
      if (!reverse_)
        at[axis] = origin[axis] + i * margins[axis];
      else if (axis == main)
        at[axis] = origin[axis] + (count - 1 - i) * margins[axis];
      else
        at[axis] = origin[axis] - i * margins[axis];
    }
    const auto& item = items()[static_cast<std::size_t>(i)];
    item->setX(at[0]);
    item->setY(at[1]);
    item->setZ(at[2]);
    item->setRotationX(rotationX());
    item->setRotationY(rotationY());
    item->setRotationZ(rotationZ());
  }
  // Comes last so that nested layouts align their own items from the pose just set; it also ends
  // any hold.
  Layout3D::align();
}

}  // namespace qv
