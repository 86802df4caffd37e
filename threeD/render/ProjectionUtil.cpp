/*
 * Projects the corners of a node's local box through the camera and grows a viewport rectangle
 * around them, one corner at a time.
 */
#include "threeD/render/ProjectionUtil.h"

#include <algorithm>

#include "platform/gfx3d/FrustumCamera.h"
#include "platform/gfx3d/SceneNode.h"

namespace qv {

ProjectionUtil::Bounds ProjectionUtil::getObjectBounds(const SceneNode& node, const FrustumCamera& camera,
                                                       double width, double height) {
  Bounds bounds;
  BoundingBox box = node.localBounds();
  if (box.empty()) return bounds;
  const glm::mat4 transform =
      camera.viewProjection(static_cast<int>(width), static_cast<int>(height)) * node.sceneTransform();
  box.forEachCorner([&](glm::vec3 corner) {
    glm::vec4 clip = transform * glm::vec4(corner, 1.0f);
    // Dividing by w turns clip space into the normalised device coordinates that
    // updateObjectBounds() expects.
    updateObjectBounds(glm::vec2(clip) / clip.w, bounds, width, height);
  });
  return bounds;
}

ProjectionUtil::Bounds& ProjectionUtil::updateObjectBounds(glm::vec2 projected, Bounds& bounds, double width,
                                                           double height) {
  // Maps -1..1 to 0..width and flips y so that 1 is the top: in 800 x 600 the point (0.5, 0.5)
  // lands at (600, 150).
  const double x = 0.5 * projected.x * width + 0.5 * width;
  const double y = -0.5 * projected.y * height + 0.5 * height;
  if (bounds.empty) {
    // The first point is both minimum and maximum; widening the zero defaults instead would pull
    // the box to the viewport's origin.
    bounds = {x, y, x, y, 0, 0, false};
  } else {
    bounds.minX = std::min(bounds.minX, x);
    bounds.minY = std::min(bounds.minY, y);
    bounds.maxX = std::max(bounds.maxX, x);
    bounds.maxY = std::max(bounds.maxY, y);
  }
  bounds.width = bounds.maxX - bounds.minX;
  bounds.height = bounds.maxY - bounds.minY;
  return bounds;
}

}  // namespace qv
