/*
 * Gives a container its own vector drawing: the drawing's callback marks the content dirty, and
 * painting here covers only that drawing, not the children.
 */
#include "platform/display/Sprite.h"

#include "platform/render/GraphicsPainter.h"

namespace qv {

std::shared_ptr<Sprite> Sprite::create() {
  return std::shared_ptr<Sprite>(new Sprite());
}

Sprite::Sprite() : graphics_([this] { invalidate(Dirty::kContent); }) {}

// Tests the sprite's own drawing only: its exact shape with shapeFlag, otherwise its bounding box.
bool Sprite::hitTestContent(Point local, bool shapeFlag) const {
  return shapeFlag ? graphics_.hitTest(local) : graphics_.bounds().contains(local);
}

void Sprite::paintContent(cairo_t* cr, const PaintOptions& options) const {
  GraphicsPainter::paint(cr, graphics_, options.colorTransform, options.asMask);
}

}  // namespace qv
