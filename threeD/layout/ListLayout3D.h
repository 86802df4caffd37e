#pragma once

#include "threeD/layout/Layout3D.h"

namespace qv {

// A layout that lays its items in a row: item i at the layout's position plus i margins along each
// axis, turned as the layout is. Reversed, each next item lies one margin lower instead, and the
// row keeps the span it has in forward order along its main axis (x, else y, else z).
class ListLayout3D : public Layout3D {
 public:
  struct Config : Layout3D::Config {
    int marginX = 0, marginY = 0, marginZ = 0;                             // taken when not zero
    bool alignX = false, alignY = false, alignZ = false, reverse = false;  // taken when true
  };

  static std::shared_ptr<ListLayout3D> create(const Config& config);
  static std::shared_ptr<ListLayout3D> create() { return create(Config{}); }

  int marginX() const { return marginX_; }
  int marginY() const { return marginY_; }
  int marginZ() const { return marginZ_; }
  // A new margin realigns at once, even while alignment is held (which ends the hold).
  void setMarginX(double margin) { setMargin(marginX_, margin); }
  void setMarginY(double margin) { setMargin(marginY_, margin); }
  void setMarginZ(double margin) { setMargin(marginZ_, margin); }
  bool reverse() const { return reverse_; }
  // 0 for x, 1 for y, 2 for z.
  int mainAxis() const { return alignX_ ? 0 : alignY_ ? 1 : alignZ_ ? 2 : 0; }

  void align() override;

 protected:
  ListLayout3D() = default;
  void applyConfig(const Config& config);

 private:
  void setMargin(int& field, double margin);

  int marginX_ = 0, marginY_ = 0, marginZ_ = 0;
  bool alignX_ = true, alignY_ = false, alignZ_ = false, reverse_ = false;
};

}  // namespace qv
