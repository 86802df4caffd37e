#pragma once

#include <glm/glm.hpp>
#include <limits>

namespace qv {

// An axis-aligned box; empty until a point is added.
struct BoundingBox {
  glm::vec3 min{std::numeric_limits<float>::max()};
  glm::vec3 max{std::numeric_limits<float>::lowest()};

  bool empty() const { return min.x > max.x; }
  glm::vec3 size() const { return empty() ? glm::vec3(0) : max - min; }
  glm::vec3 centre() const { return empty() ? glm::vec3(0) : (min + max) * 0.5f; }
  void add(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void add(const BoundingBox& other) {
    if (other.empty()) return;
    add(other.min);
    add(other.max);
  }
  // The eight corners, each combination of the minimum and maximum per axis.
  template <class Fn>
  void forEachCorner(Fn fn) const {
    for (int i = 0; i < 8; ++i)
      fn(glm::vec3(i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z));
  }
  // The box around this one's corners carried through a transform.
  BoundingBox transformed(const glm::mat4& transform) const {
    BoundingBox out;
    if (empty()) return out;
    forEachCorner([&](glm::vec3 corner) { out.add(glm::vec3(transform * glm::vec4(corner, 1.0f))); });
    return out;
  }
};

}  // namespace qv
