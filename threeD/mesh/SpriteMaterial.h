#pragma once

#include <memory>

#include "platform/gfx3d/Material.h"
#include "threeD/mesh/SpriteTexture.h"

namespace qv {

class DisplayObject;

// A transparent texture material over a drawing, at the quality setting's texture scale. It owns
// its texture.
class SpriteMaterial {
 public:
  static std::shared_ptr<SpriteMaterial> create(const DisplayObject& drawing, bool smooth = true,
                                                bool repeat = false, bool mipmaps = true);

  const std::shared_ptr<Material>& material() const { return material_; }
  const std::shared_ptr<SpriteTexture>& texture() const { return texture_; }
  void dispose();

 private:
  SpriteMaterial(std::shared_ptr<SpriteTexture> texture, std::shared_ptr<Material> material)
      : texture_(std::move(texture)), material_(std::move(material)) {}

  std::shared_ptr<SpriteTexture> texture_;
  std::shared_ptr<Material> material_;
};

}  // namespace qv
