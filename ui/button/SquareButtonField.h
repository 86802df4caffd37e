#pragma once

#include "ui/button/Button.h"

namespace qv {

// The base of title-bar buttons (the chat windows' minimise and close): its height is its own, or
// its parent's inner height, and its width follows in the skin's proportions at the size pass. A
// subclass brings the skin (SkinnedButton<Derived, SquareButtonField>).
class SquareButtonField : public Button {
 public:
  double height() const override;
  // Stores the height; the size pass applies it.
  void setHeight(double value) override { height_ = value; }
  void doSize() override;

 protected:
  SquareButtonField() = default;
};

}  // namespace qv
