/*
 * Changes a material's look and bumps SceneChange only when a value really differs, so setting the
 * same value again costs no scene change. Textures are compared by pointer, not by content.
 */
#include "platform/gfx3d/Material.h"

#include "platform/gfx3d/SceneChange.h"

namespace qv {

void Material::setColour(std::uint32_t rgb) {
  if (config_.colour == rgb) return;
  config_.colour = rgb;
  SceneChange::bump();
}

void Material::setColourTransform(const ColourTransform& transform) {
  if (transform_ == transform) return;
  transform_ = transform;
  SceneChange::bump();
}

void Material::setAlpha(double alpha) {
  if (config_.alpha == alpha) return;
  config_.alpha = alpha;
  SceneChange::bump();
}

void Material::setTexture(std::shared_ptr<BitmapTexture> texture) {
  if (config_.texture == texture) return;
  config_.texture = std::move(texture);
  SceneChange::bump();
}

void Material::setTransparent(bool transparent) {
  if (config_.transparent == transparent) return;
  config_.transparent = transparent;
  SceneChange::bump();
}

// Colour, alpha and the transparent flag keep their values; Mesh::collectDraws skips the material
// by its disposed flag.
void Material::dispose() {
  if (disposed_) return;
  disposed_ = true;
  config_.texture.reset();
  SceneChange::bump();
}

}  // namespace qv
