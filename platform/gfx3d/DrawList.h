#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/gfx3d/DrawItem.h"

namespace qv {

class SceneNode;

// The draws of one frame in the order they are made: opaque surfaces, then transparent ones, each
// by draw-order bias, lowest first, and within one bias farthest first, so that a view drawn
// without a depth buffer paints what is nearer over what is farther. Invisible nodes and their
// children draw nothing.
class DrawList {
 public:
  void build(const SceneNode& root, glm::vec3 cameraPosition);
  const std::vector<DrawItem>& items() const { return items_; }
  std::size_t opaqueCount() const { return opaqueCount_; }

 private:
  void collect(const SceneNode& node, const glm::mat4& parentTransform);

  std::vector<DrawItem> items_;
  std::size_t opaqueCount_ = 0;
};

}  // namespace qv
