/*
 * Joins a geometry with its materials, offering one draw per sub-mesh and a ray test against its
 * triangles. collectDraws and material pair the two lists by index, and the items they yield hold
 * raw pointers into what this mesh shares ownership of. Replacing the geometry or a material, or
 * disposing the mesh, can therefore leave already collected items dangling.
 */
#include "platform/gfx3d/Mesh.h"

#include "platform/gfx3d/SceneChange.h"

namespace qv {

namespace {

// Möller-Trumbore: the ray's parameter where it crosses the triangle, from either side.
std::optional<float> hitTriangle(const Ray& ray, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  constexpr float kEpsilon = 1e-7f;
  glm::vec3 ab = b - a, ac = c - a;
  glm::vec3 p = glm::cross(ray.direction, ac);
  float det = glm::dot(ab, p);
  // A determinant near zero means the ray runs parallel to the triangle or the triangle has no
  // area; dividing by it would blow up. Taking the absolute value lets both sides be hit.
  if (std::abs(det) < kEpsilon) return std::nullopt;
  float inverse = 1.0f / det;
  glm::vec3 s = ray.origin - a;
  float u = glm::dot(s, p) * inverse;
  if (u < 0 || u > 1) return std::nullopt;
  glm::vec3 q = glm::cross(s, ab);
  float v = glm::dot(ray.direction, q) * inverse;
  if (v < 0 || u + v > 1) return std::nullopt;
  float t = glm::dot(ac, q) * inverse;
  // A negative parameter is a crossing behind the ray's origin.
  if (t < 0) return std::nullopt;
  return t;
}

}  // namespace

void Mesh::setGeometry(std::shared_ptr<Geometry> geometry) {
  geometry_ = std::move(geometry);
  SceneChange::bump();
}

std::shared_ptr<Material> Mesh::material(std::size_t subMesh) const {
  if (materials_.empty()) return nullptr;
  // Sub-meshes past the end share the last material, so a single one covers a whole box, and with
  // two, sub-meshes 0, 1 and 2 get materials 0, 1 and 1.
  return materials_[std::min(subMesh, materials_.size() - 1)];
}

void Mesh::setMaterial(std::shared_ptr<Material> material, std::size_t subMesh) {
  // Slots skipped by the growth stay null, and collectDraws leaves out their sub-meshes until they
  // are set.
  if (materials_.size() <= subMesh) materials_.resize(subMesh + 1);
  materials_[subMesh] = std::move(material);
  SceneChange::bump();
}

BoundingBox Mesh::ownBounds() const {
  return geometry_ ? geometry_->bounds() : BoundingBox{};
}

// Vertex positions are used untransformed, so the ray must be in the mesh's own space. The result
// is measured in lengths of the ray's direction.
std::optional<float> Mesh::intersect(const Ray& ray) const {
  if (!geometry_ || ownBounds().empty()) return std::nullopt;
  const auto& vertices = geometry_->vertices();
  const auto& indices = geometry_->indices();
  std::optional<float> nearest;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    auto t = hitTriangle(ray, vertices[indices[i]].position, vertices[indices[i + 1]].position,
                         vertices[indices[i + 2]].position);
    if (t && (!nearest || *t < *nearest)) nearest = t;
  }
  return nearest;
}

void Mesh::collectDraws(std::vector<DrawItem>& out, const glm::mat4& transform) const {
  if (!geometry_ || geometry_->disposed()) return;
  const auto& subs = geometry_->subMeshes();
  for (std::size_t i = 0; i < subs.size(); ++i) {
    auto mat = material(i);
    if (!mat || mat->disposed()) continue;
    out.push_back({.node = this,
                   .geometry = geometry_.get(),
                   .subMesh = subs[i],
                   .material = mat.get(),
                   .transform = transform,
                   .bias = drawBias(),
                   .closed = closed_});
  }
}

void Mesh::dispose() {
  SceneNode::dispose();
  geometry_.reset();
  materials_.clear();
}

}  // namespace qv
