/*
 * Builds triangle lists on the CPU side and uploads them to GL when asked. The factories and
 * append fill vertices, indices, sub-meshes and bounds together. prepare copies them into a vertex
 * array with two buffers, and has to succeed once in the live context before bindVertexArray has
 * anything to bind. The vertex array handle alone tells whether the upload is current.
 */
#include "platform/gfx3d/Geometry.h"

#include <cstddef>

namespace qv {

std::shared_ptr<Geometry> Geometry::unitPlane() {
  auto geometry = std::make_shared<Geometry>();
  geometry->vertices_ = {{{-0.5f, 0, 0.5f}, {0, 0}},
                         {{0.5f, 0, 0.5f}, {1, 0}},
                         {{-0.5f, 0, -0.5f}, {0, 1}},
                         {{0.5f, 0, -0.5f}, {1, 1}}};
  geometry->indices_ = {0, 2, 1, 1, 2, 3};
  geometry->subMeshes_ = {{0, 6}};
  for (const auto& v : geometry->vertices_) geometry->bounds_.add(v.position);
  return geometry;
}

std::shared_ptr<Geometry> Geometry::uprightPlane(float width, float height) {
  auto geometry = std::make_shared<Geometry>();
  float w = width / 2, h = height / 2;
  geometry->vertices_ = {
      {{-w, h, 0}, {0, 0}}, {{w, h, 0}, {1, 0}}, {{-w, -h, 0}, {0, 1}}, {{w, -h, 0}, {1, 1}}};
  geometry->indices_ = {0, 2, 1, 1, 2, 3};
  geometry->subMeshes_ = {{0, 6}};
  for (const auto& v : geometry->vertices_) geometry->bounds_.add(v.position);
  return geometry;
}

void Geometry::append(const Geometry& other, const glm::mat4& transform) {
  // Taken before any vertex is added, because the other geometry's indices count from its own
  // first vertex. Appended to a geometry of 4 vertices, a plane's 0, 2, 1 become 4, 6, 5.
  const auto base = static_cast<std::uint32_t>(vertices_.size());
  for (const auto& v : other.vertices_) {
    glm::vec3 position(transform * glm::vec4(v.position, 1.0f));
    vertices_.push_back({position, v.uv});
    bounds_.add(position);
  }
  for (const auto& sub : other.subMeshes_) {
    // The sub-mesh starts where its indices land in this geometry, not where they stood in the
    // other.
    SubMesh added{static_cast<std::uint32_t>(indices_.size()), sub.indexCount};
    for (std::uint32_t i = 0; i < sub.indexCount; ++i)
      indices_.push_back(base + other.indices_[sub.firstIndex + i]);
    subMeshes_.push_back(added);
  }
  vertexArray_.reset();  // what went up is out of date
}

bool Geometry::prepare() {
  // False covers both an upload that is still good and one that can't be made: disposed, no live
  // context, or no indices.
  if (disposed_ || vertexArray_.live() || GlContextLife::current() == 0 || indices_.empty()) return false;
  // Assigning new handles deletes buffers left from an earlier upload, provided their context is
  // still the live one.
  vertexArray_ = GlVertexArrayHandle::create();
  vertexBuffer_ = GlBufferHandle::create();
  indexBuffer_ = GlBufferHandle::create();
  glBindVertexArray(vertexArray_.id());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STATIC_DRAW);
  // The vertex array records this binding, so it has to be made while that array is bound; drawing
  // then needs only bindVertexArray.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.id());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint32_t)),
               indices_.data(), GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glBindVertexArray(0);
  return true;
}

void Geometry::bindVertexArray() const {
  glBindVertexArray(vertexArray_.id());
}

void Geometry::dispose() {
  // Nothing here clears this flag again, so prepare refuses from now on.
  disposed_ = true;
  vertexArray_.reset();
  vertexBuffer_.reset();
  indexBuffer_.reset();
  vertices_.clear();
  indices_.clear();
  subMeshes_.clear();
  bounds_ = {};
}

}  // namespace qv
