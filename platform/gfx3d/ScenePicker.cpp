/*
 * Walks the tree depth first with the transform built up so far, tests the ray in each enabled
 * node's own space and keeps the hit nearest to the ray's origin in scene units.
 */
#include "platform/gfx3d/ScenePicker.h"

namespace qv {

std::optional<PickHit> ScenePicker::pick(const SceneNode& root, const Ray& ray) {
  std::optional<PickHit> best;
  visit(root, glm::mat4(1.0f), ray, best);
  return best;
}

void ScenePicker::visit(const SceneNode& node, const glm::mat4& parentTransform, const Ray& ray,
                        std::optional<PickHit>& best) {
  if (!node.visible() || node.disposed()) return;
  glm::mat4 transform = parentTransform * node.localTransform();
  if (node.mouseEnabled()) {
    glm::mat4 inverse = glm::inverse(transform);
    glm::vec3 origin(inverse * glm::vec4(ray.origin, 1.0f));
    // A w of 0 leaves the translation out, as a direction has no place.
    glm::vec3 along(inverse * glm::vec4(ray.direction, 0.0f));
    float length = glm::length(along);
    if (length > 0) {
      if (auto t = node.intersect({origin, along / length})) {
        glm::vec3 local = origin + along / length * *t;
        glm::vec3 point(transform * glm::vec4(local, 1.0f));
        // Measured in scene space, because a parameter from a scaled node's space cannot be
        // compared with another node's.
        float distance = glm::distance(point, ray.origin);
        if (!best || distance < best->distance)
          best = PickHit{std::const_pointer_cast<SceneNode>(node.shared_from_this()), point, distance};
      }
    }
  }
  for (const auto& child : node.children()) visit(*child, transform, ray, best);
}

}  // namespace qv
