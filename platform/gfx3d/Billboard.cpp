/*
 * Holds a material and a size, and adds one draw item when the scene is collected. Both setters
 * report their changes through SceneChange.
 */
#include "platform/gfx3d/Billboard.h"

#include "platform/gfx3d/SceneChange.h"

namespace qv {

void Billboard::setMaterial(std::shared_ptr<Material> material) {
  material_ = std::move(material);
  SceneChange::bump();
}

// Setting the size it already has reports no change.
void Billboard::setSize(float width, float height) {
  if (width_ == width && height_ == height) return;
  width_ = width;
  height_ = height;
  SceneChange::bump();
}

BoundingBox Billboard::ownBounds() const {
  // Whichever way it turns to the camera, it stays within its larger half side of its centre.
  float r = std::max(width_, height_) / 2;
  BoundingBox box;
  box.add({-r, -r, -r});
  box.add({r, r, r});
  return box;
}

void Billboard::collectDraws(std::vector<DrawItem>& out, const glm::mat4& transform) const {
  if (!material_ || material_->disposed()) return;
  // Passes plain pointers to the node and its material, so both must outlive the use of the list.
  out.push_back({.node = this,
                 .material = material_.get(),
                 .transform = transform,
                 .billboardSize = {width_, height_},
                 .bias = drawBias()});
}

void Billboard::dispose() {
  SceneNode::dispose();
  material_.reset();
}

}  // namespace qv
