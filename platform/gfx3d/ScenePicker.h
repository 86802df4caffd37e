#pragma once

#include <glm/glm.hpp>
#include <memory>
#include <optional>

#include "platform/gfx3d/SceneNode.h"

namespace qv {

// What a pointer ray met first: the node and the point in scene coordinates.
struct PickHit {
  std::shared_ptr<SceneNode> node;
  glm::vec3 point{0};
  float distance = 0;
};

// Finds the nearest surface a ray in scene space meets, among visible nodes whose pointer input
// is on (a hidden or disabled node still lets the ray reach what lies behind it; a hidden node
// hides its children too).
class ScenePicker {
 public:
  static std::optional<PickHit> pick(const SceneNode& root, const Ray& ray);

 private:
  static void visit(const SceneNode& node, const glm::mat4& parentTransform, const Ray& ray,
                    std::optional<PickHit>& best);
};

}  // namespace qv
