/*
 * Joins a vector drawing to the display list: the drawing gets a callback that marks this object's
 * content dirty, and hit tests and painting read that same drawing.
 */
#include "platform/display/Shape.h"

#include "platform/render/GraphicsPainter.h"

namespace qv {

std::shared_ptr<Shape> Shape::create() {
  return std::shared_ptr<Shape>(new Shape());
}

Shape::Shape() : graphics_([this] { invalidate(Dirty::kContent); }) {}

// With shapeFlag the drawing itself is tested; without it, a point in an empty corner of the
// bounds also hits.
bool Shape::hitTestContent(Point local, bool shapeFlag) const {
  return shapeFlag ? graphics_.hitTest(local) : graphics_.bounds().contains(local);
}

void Shape::paintContent(cairo_t* cr, const PaintOptions& options) const {
  GraphicsPainter::paint(cr, graphics_, options.colorTransform, options.asMask);
}

}  // namespace qv
