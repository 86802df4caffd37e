#pragma once

#include <memory>
#include <vector>

#include "platform/gfx3d/Geometry.h"
#include "platform/gfx3d/Material.h"
#include "platform/gfx3d/SceneNode.h"

namespace qv {

// A node with a geometry: sub-mesh i is drawn with material i (the last material serves the
// sub-meshes beyond the list). Geometries and materials may be shared between meshes.
class Mesh : public SceneNode {
 public:
  static std::shared_ptr<Mesh> create(std::shared_ptr<Geometry> geometry,
                                      std::vector<std::shared_ptr<Material>> materials) {
    return std::shared_ptr<Mesh>(new Mesh(std::move(geometry), std::move(materials)));
  }

  const std::shared_ptr<Geometry>& geometry() const { return geometry_; }
  void setGeometry(std::shared_ptr<Geometry> geometry);
  const std::vector<std::shared_ptr<Material>>& materials() const { return materials_; }
  std::shared_ptr<Material> material(std::size_t subMesh = 0) const;
  void setMaterial(std::shared_ptr<Material> material, std::size_t subMesh = 0);
  // A closed surface (a box): its inside is never seen, so its faces turned away from the camera
  // are not drawn, and a view without a depth buffer shows only the outer ones.
  bool closed() const { return closed_; }
  void setClosed(bool closed) { closed_ = closed; }

  BoundingBox ownBounds() const override;
  std::optional<float> intersect(const Ray& ray) const override;
  void collectDraws(std::vector<DrawItem>& out, const glm::mat4& transform) const override;
  void dispose() override;

 protected:
  Mesh(std::shared_ptr<Geometry> geometry, std::vector<std::shared_ptr<Material>> materials)
      : geometry_(std::move(geometry)), materials_(std::move(materials)) {}

 private:
  std::shared_ptr<Geometry> geometry_;
  std::vector<std::shared_ptr<Material>> materials_;
  bool closed_ = false;
};

}  // namespace qv
