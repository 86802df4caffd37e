/*
 * Keeps shared 3D textures under text keys made of path and scale, and disposes them together.
 */
#include "assets/images/TextureCache.h"

#include <charconv>

#include "platform/gfx3d/BitmapTexture.h"

namespace qv {

std::string TextureCache::key(const std::string& path, double scale) {
  char number[32];
  auto end = std::to_chars(number, number + sizeof number, scale).ptr;
  return path + ",scale:" + std::string(number, end);
}

std::shared_ptr<BitmapTexture> TextureCache::find(const std::string& key) const {
  auto it = textures_.find(key);
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::clear() {
  // Callers may still hold these textures, so emptying the map alone would not release them;
  // stored nulls are skipped.
  for (auto& [_, texture] : textures_)
    if (texture) texture->dispose();
  textures_.clear();
}

}  // namespace qv
