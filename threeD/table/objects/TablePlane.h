#pragma once

#include <memory>

namespace qv {

class Geometry;
class Mesh;

// Flat planes lying on the table (facing up, the picture's top towards +z) that many meshes share:
// a mesh built on one must let go of it before it is disposed, so the others keep drawing.
class TablePlane {
 public:
  static std::shared_ptr<Geometry> make(float width, float depth);
  // Takes the geometry off the mesh without disposing it.
  static void detach(Mesh* mesh);
};

}  // namespace qv
