/*
 * Answers for whichever kind of target is held, asking the display object first and the projected
 * one otherwise; an empty target gives null pointers and no anchor.
 */
#include "ui/popups/PopupTarget.h"

#include "platform/display/DisplayObject.h"
#include "ui/base/UiContext.h"
#include "ui/popups/ProjectionTarget.h"

namespace qv {

const void* PopupTarget::key() const {
  if (object_) return object_.get();
  return projected_.get();
}

EventDispatcher* PopupTarget::dispatcher() const {
  if (object_) return object_.get();
  return projected_.get();
}

std::optional<Point> PopupTarget::anchor(bool atOrigin) const {
  if (object_) {
    // The scale is divided out before the half size goes on: a global x of 300 at scale 1.5 with
    // width 40 gives 200 + 20 = 220.
    double scale = UiContext::current().scaleCoef();
    Point origin = object_->localToGlobal({0, 0});
    Point point{origin.x / scale, origin.y / scale};
    if (!atOrigin) {
      point.x += object_->width() / 2;
      point.y += object_->height() / 2;
    }
    return point;
  }
  if (projected_ && projected_->onStage()) return projected_->getUICenterProjection();
  return std::nullopt;
}

}  // namespace qv
