#pragma once

#include "ui/button/Button.h"

namespace qv {

// A button that stays square: setting the width or the height sets both.
class SquareButton : public Button {
 public:
  void setWidth(double value) override { setSide(value); }
  void setHeight(double value) override { setSide(value); }

 protected:
  SquareButton() = default;

 private:
  void setSide(double value) {
    Button::setWidth(value);
    Button::setHeight(value);
  }
};

}  // namespace qv
