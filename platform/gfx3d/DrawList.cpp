/*
 * Flattens the scene tree into one sorted array of draws. build empties the array, lets collect
 * walk the tree while nodes append their own items, measures each item's distance from the camera,
 * then splits and sorts the array in place.
 */
#include "platform/gfx3d/DrawList.h"

#include <algorithm>

#include "platform/gfx3d/Material.h"
#include "platform/gfx3d/SceneNode.h"

namespace qv {

void DrawList::build(const SceneNode& root, glm::vec3 cameraPosition) {
  items_.clear();
  collect(root, glm::mat4(1.0f));
  for (auto& item : items_) {
    // A billboard has no geometry to take a centre from, so its transform's translation column
    // serves instead.
    glm::vec3 centre = item.geometry
                           ? glm::vec3(item.transform * glm::vec4(item.geometry->bounds().centre(), 1.0f))
                           : glm::vec3(item.transform[3]);
    item.depth = glm::distance(centre, cameraPosition);
  }
  auto firstTransparent = std::stable_partition(
      items_.begin(), items_.end(), [](const DrawItem& item) { return !item.material->transparent(); });
  opaqueCount_ = static_cast<std::size_t>(firstTransparent - items_.begin());
  // Bias outranks distance: bias -1 at depth 2 comes before bias 0 at depth 50. Equal items keep
  // their tree order, since the sorts are stable.
  auto paintersOrder = [](const DrawItem& a, const DrawItem& b) {
    if (a.bias != b.bias) return a.bias < b.bias;
    return a.depth > b.depth;
  };
  std::stable_sort(items_.begin(), firstTransparent, paintersOrder);
  std::stable_sort(firstTransparent, items_.end(), paintersOrder);
}

void DrawList::collect(const SceneNode& node, const glm::mat4& parentTransform) {
  if (!node.visible() || node.disposed()) return;
  glm::mat4 transform = parentTransform * node.localTransform();
  node.collectDraws(items_, transform);
  for (const auto& child : node.children()) collect(*child, transform);
}

}  // namespace qv
