#pragma once

#include <glm/glm.hpp>

namespace qv {

class FrustumCamera;
class SceneNode;

// The screen box a node's bounding box covers, found from its eight corners alone.
class ProjectionUtil {
 public:
  struct Bounds {
    double minX = 0, minY = 0, maxX = 0, maxY = 0, width = 0, height = 0;
    bool empty = true;
  };

  // In viewport units of width x height, y growing downwards.
  static Bounds getObjectBounds(const SceneNode& node, const FrustumCamera& camera, double width,
                                double height);
  // Widens the bounds by a projected point (normalised device coordinates).
  static Bounds& updateObjectBounds(glm::vec2 projected, Bounds& bounds, double width, double height);
};

}  // namespace qv
