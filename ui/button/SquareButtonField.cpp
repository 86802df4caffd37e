/*
 * Scales the skin to the button's own or its parent's height.
 */
#include "ui/button/SquareButtonField.h"

#include "platform/display/DisplayObjectContainer.h"

namespace qv {

double SquareButtonField::height() const {
  if (height_ != 0) return height_;
  auto owner = parent();
  return owner ? owner->innerHeight() : 0;
}

void SquareButtonField::doSize() {
  if (auto skin = graphic(); skin && skin->height() > 0) {
    double h = height();
    // Width goes first, while the skin's old height still gives the ratio: 40 by 20 at height 30
    // becomes 60 wide.
    skin->setWidth(skin->width() / skin->height() * h);
    skin->setHeight(h);
  }
  Button::doSize();
}

}  // namespace qv
