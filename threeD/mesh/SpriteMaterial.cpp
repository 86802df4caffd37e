/*
 * Turns a drawing into a texture, reduced by the application's downscale setting, and wraps it in
 * a transparent material, keeping both so that they are freed together.
 */
#include "threeD/mesh/SpriteMaterial.h"

#include "core/app/AppManager.h"

namespace qv {

std::shared_ptr<SpriteMaterial> SpriteMaterial::create(const DisplayObject& drawing, bool smooth, bool repeat,
                                                       bool mipmaps) {
  auto texture = SpriteTexture::create(drawing, 0, AppManager::settings().textureDownscale, mipmaps);
  // Callers must expect null when no texture could be made from the drawing.
  if (!texture) return nullptr;
  auto material = Material::create(
      {.texture = texture->texture(), .transparent = true, .smooth = smooth, .repeat = repeat});
  return std::shared_ptr<SpriteMaterial>(new SpriteMaterial(std::move(texture), std::move(material)));
}

void SpriteMaterial::dispose() {
  // The material goes before the texture it uses.
  if (material_) material_->dispose();
  if (texture_) texture_->dispose();
}

}  // namespace qv
