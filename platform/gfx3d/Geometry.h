#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/gfx3d/BoundingBox.h"
#include "platform/gfx3d/GlResource.h"

namespace qv {

// Triangles in a node's own space, in sub-meshes that each take one material of the mesh (a box
// has one per face). The vertices go up to GL once per context, on first draw.
class Geometry {
 public:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;  // v = 0 at the texture's top row
  };
  struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  // A flat 1 x 1 square in the x-z plane facing +y; the texture's top lies towards +z.
  static std::shared_ptr<Geometry> unitPlane();
  // A flat square of width (x) by height (y) facing +z, the texture's top towards +y.
  static std::shared_ptr<Geometry> uprightPlane(float width, float height);

  Geometry() = default;
  Geometry(const Geometry&) = delete;
  Geometry& operator=(const Geometry&) = delete;

  // Appends another geometry's triangles carried through a transform, as a sub-mesh of its own.
  void append(const Geometry& other, const glm::mat4& transform);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
  const BoundingBox& bounds() const { return bounds_; }

  // Uploads when the live context has no copy yet; true when it did.
  bool prepare();
  void bindVertexArray() const;
  void dispose();
  bool disposed() const { return disposed_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<SubMesh> subMeshes_;
  BoundingBox bounds_;
  GlVertexArrayHandle vertexArray_;
  GlBufferHandle vertexBuffer_;
  GlBufferHandle indexBuffer_;
  bool disposed_ = false;
};

}  // namespace qv
