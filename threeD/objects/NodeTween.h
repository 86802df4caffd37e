#pragma once

#include <memory>

#include "platform/tween/TweenProperty.h"

namespace qv {

class SceneNode;

// Tween properties of a scene node's pose, one axis each (0 x, 1 y, 2 z), named "x", "y", "z",
// "rotationX"... so that a newer move takes the same axis over.
class NodeTween {
 public:
  static TweenProperty position(const std::shared_ptr<SceneNode>& node, int axis);
  static TweenProperty rotation(const std::shared_ptr<SceneNode>& node, int axis);
};

}  // namespace qv
