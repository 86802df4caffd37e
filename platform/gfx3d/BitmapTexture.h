#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gfx3d/BitmapView.h"
#include "platform/gfx3d/Texture.h"

namespace qv {

class BitmapData;

// A scene texture over a copy of a square bitmap (power-of-two side, at most 2048). It goes up to
// GL on its first use in a live context and again in a new context after the old one was lost,
// so it can be made before any context exists. Materials share it by shared_ptr; the GL texture
// goes with the last of them, or at once with dispose().
class BitmapTexture {
 public:
  // Nothing, with the reason in *error, for a bitmap that is not square, not a power of two or
  // larger than 2048.
  static std::shared_ptr<BitmapTexture> fromBitmap(const BitmapView& bitmap, bool mipmaps,
                                                   std::string* error = nullptr);
  // The same over a picture's pixels.
  static std::shared_ptr<BitmapTexture> fromPicture(const BitmapData& picture, bool mipmaps,
                                                    std::string* error = nullptr);

  int side() const { return side_; }
  bool mipmapped() const { return mipmaps_; }
  bool disposed() const { return disposed_; }
  void dispose();
  // Uploads when the current context has no copy yet; true when it did. False too when there is
  // nothing to upload (disposed, or no context).
  bool prepare();
  // Binds the GL copy (after prepare()); false when there is none.
  bool bind(int unit) const;
  // Whether the live context holds a copy.
  bool uploaded() const;
  GLuint glId() const { return uploaded() ? texture_->id() : 0; }

 private:
  BitmapTexture(std::vector<std::uint32_t> pixels, int side, bool mipmaps)
      : pixels_(std::move(pixels)), side_(side), mipmaps_(mipmaps) {}

  std::vector<std::uint32_t> pixels_;  // cairo ARGB words, top row first
  int side_;
  bool mipmaps_;
  bool disposed_ = false;
  std::shared_ptr<Texture> texture_;
};

}  // namespace qv
