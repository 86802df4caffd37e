#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Rect.h"

namespace qv {

// The extent of what a content holder shows, measured from its origin in its own units, without
// its mask and leaving out one child (the transparent background that is sized from it).
inline Rect unmaskedBounds(const DisplayObjectContainer& holder, const DisplayObject* leaveOut = nullptr) {
  Rect bounds;
  for (const auto& child : holder.children())
    if (child.get() != leaveOut) bounds = bounds.united(child->getBounds(holder));
  if (bounds.isEmpty()) return {};
  return Rect::fromEdges(0, 0, bounds.right(), bounds.bottom());
}

}  // namespace qv
