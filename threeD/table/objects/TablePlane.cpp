/*
 * Builds planes by scaling a unit plane to the wanted width and depth, and frees a mesh from
 * shared geometry by setting its geometry to null.
 */
#include "threeD/table/objects/TablePlane.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gfx3d/Geometry.h"
#include "platform/gfx3d/Mesh.h"

namespace qv {

std::shared_ptr<Geometry> TablePlane::make(float width, float depth) {
  auto geometry = std::make_shared<Geometry>();
  geometry->append(*Geometry::unitPlane(), glm::scale(glm::mat4(1), glm::vec3(width, 1, depth)));
  return geometry;
}

void TablePlane::detach(Mesh* mesh) {
  if (mesh) mesh->setGeometry(nullptr);
}

}  // namespace qv
