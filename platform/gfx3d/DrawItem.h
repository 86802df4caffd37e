#pragma once

#include <glm/glm.hpp>

#include "platform/gfx3d/Geometry.h"

namespace qv {

class Material;
class SceneNode;

// One draw of one frame: a sub-mesh with its material, or a billboard. Pointers are valid for the
// frame that collected them.
struct DrawItem {
  const SceneNode* node = nullptr;
  Geometry* geometry = nullptr;  // none for a billboard
  Geometry::SubMesh subMesh;
  Material* material = nullptr;
  glm::mat4 transform{1.0f};  // the node's scene transform
  glm::vec2 billboardSize{0};
  double bias = 0;
  bool closed = false;  // a face of a closed mesh: culled when turned away from the camera
  float depth = 0;      // distance from the camera, filled by the draw list
};

}  // namespace qv
