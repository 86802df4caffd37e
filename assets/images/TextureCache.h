#pragma once

#include <map>
#include <memory>
#include <string>

namespace qv {

class BitmapTexture;

// 3D textures by path and scale, shared by every caller until clear() disposes them all.
class TextureCache {
 public:
  // The path, ",scale:" and the scale in its shortest decimal form ("x.jpg,scale:0.2").
  static std::string key(const std::string& path, double scale);

  std::shared_ptr<BitmapTexture> find(const std::string& key) const;
  void store(const std::string& key, std::shared_ptr<BitmapTexture> texture) {
    textures_[key] = std::move(texture);
  }
  void clear();
  std::size_t size() const { return textures_.size(); }

 private:
  std::map<std::string, std::shared_ptr<BitmapTexture>> textures_;
};

}  // namespace qv
