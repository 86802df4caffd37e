#pragma once

#include <memory>

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Rect.h"

namespace qv {

// What the scrolling views need of a masked content holder: the extent of what it shows and a
// device-resolution picture of it, both without its mask. One child may be left out (the
// transparent background that is sized from the extent).
class HolderSnapshot {
 public:
  HolderSnapshot() = delete;

  // Measured from the holder's origin in its own units.
  static Rect bounds(const DisplayObjectContainer& holder, const DisplayObject* leaveOut = nullptr);
  // The holder drawn at the scale from its origin; null when it shows nothing.
  static std::shared_ptr<BitmapData> take(DisplayObjectContainer& holder,
                                          const std::shared_ptr<DisplayObject>& mask, double scale,
                                          const DisplayObject* leaveOut = nullptr);
};

}  // namespace qv
