#pragma once

#include <memory>

#include "platform/gfx3d/Material.h"
#include "platform/gfx3d/SceneNode.h"

namespace qv {

// A flat picture that always faces the camera, centred on the node, sized in scene units
// (before the node's scale).
class Billboard : public SceneNode {
 public:
  static std::shared_ptr<Billboard> create(std::shared_ptr<Material> material, float width, float height) {
    return std::shared_ptr<Billboard>(new Billboard(std::move(material), width, height));
  }

  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> material);
  float width() const { return width_; }
  float height() const { return height_; }
  void setSize(float width, float height);

  BoundingBox ownBounds() const override;
  void collectDraws(std::vector<DrawItem>& out, const glm::mat4& transform) const override;
  void dispose() override;

 private:
  Billboard(std::shared_ptr<Material> material, float width, float height)
      : material_(std::move(material)), width_(width), height_(height) {}

  std::shared_ptr<Material> material_;
  float width_;
  float height_;
};

}  // namespace qv
