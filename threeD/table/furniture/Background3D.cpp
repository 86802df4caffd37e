/*
 * Builds the backdrop as one textured billboard that owns its material. The material is made
 * first, because the node is built over it, and destroy disposes it before the base teardown.
 */
#include "threeD/table/furniture/Background3D.h"

#include "platform/gfx3d/Billboard.h"
#include "platform/gfx3d/Material.h"
#include "threeD/table/furniture/EnvironmentTexture.h"

namespace qv {

std::shared_ptr<Background3D> Background3D::create(const Config& config) {
  auto background = std::shared_ptr<Background3D>(new Background3D());
  background->material_ =
      Material::create({.texture = getTexture(config.background, environmentTextureScale())});
  auto node = Billboard::create(background->material_, kWidth, kHeight);
  node->setDrawBias(kDrawBias);
  background->setNode(node);
  // The config goes in before the fixed position, so kY and kZ have the last word.
  background->applyConfig(config);
  background->setY(kY);
  background->setZ(kZ);
  return background;
}

Background3D::~Background3D() = default;

void Background3D::destroy() {
  if (destroyed()) return;
  auto keep = shared_from_this();
  if (material_) material_->dispose();
  BaseObject::destroy();
}

}  // namespace qv
