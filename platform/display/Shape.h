#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace qv {

// A vector drawing that takes no input itself: a press on it goes to its container.
class Shape : public DisplayObject {
 public:
  static std::shared_ptr<Shape> create();

  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  Rect contentBounds() const override { return graphics_.bounds(); }
  bool hitTestContent(Point local, bool shapeFlag) const override;
  void paintContent(cairo_t* cr, const PaintOptions& options) const override;
  bool cachesContent() const override { return !graphics_.paintsCheaply(); }

 protected:
  Shape();

 private:
  Graphics graphics_;
};

}  // namespace qv
