#pragma once

#include <vector>

#include "platform/display/Rect.h"

namespace qv {

class DisplayObject;
class DisplayObjectContainer;

// The buttons a player sees on a layer, as the rectangles a bubble should leave uncovered: every
// shown sprite in button mode and every shown simple button, in the layer's units. A button that holds one of
// the spared objects (the bubble itself, what it points at) is left out, and so is a pressable backdrop
// larger than a quarter of the area, which no bubble could stand clear of.
class StageButtons {
 public:
  StageButtons() = delete;

  static std::vector<Rect> on(const DisplayObjectContainer& layer,
                              const std::vector<const DisplayObject*>& spared, double areaWidth,
                              double areaHeight);
};

}  // namespace qv
