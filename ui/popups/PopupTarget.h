#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"
#include "ui/popups/ProjectionTarget.h"

namespace qv {

// What a bubble popup is anchored at: a display object of the 2D UI, or a projected object such
// as a table object. Held strongly by the popup until it is destroyed.
class PopupTarget {
 public:
  PopupTarget() = default;
  template <class T>
  requires std::is_base_of_v<DisplayObject, T> PopupTarget(std::shared_ptr<T> object)
      : object_(std::move(object)) {}
  template <class T>
  requires std::is_base_of_v<ProjectionTarget, T> PopupTarget(std::shared_ptr<T> projected)
      : projected_(std::move(projected)) {}

  explicit operator bool() const { return object_ || projected_; }
  // The identity popups are filed under.
  const void* key() const;
  const std::shared_ptr<DisplayObject>& displayObject() const { return object_; }
  const std::shared_ptr<ProjectionTarget>& projected() const { return projected_; }
  // Where it raises its removal from the stage.
  EventDispatcher* dispatcher() const;
  // The anchor in logical UI units: a display object's origin on the stage, plus half its size
  // unless it is a pin; a projected object's centre. None when a projected object yields no
  // projection or is off the stage.
  std::optional<Point> anchor(bool atOrigin) const;

 private:
  std::shared_ptr<DisplayObject> object_;
  std::shared_ptr<ProjectionTarget> projected_;
};

}  // namespace qv
