#pragma once

#include <cstdint>

#include "platform/gfx3d/GlResource.h"
#include "platform/screen/LayerImage.h"

namespace qv {

// The GL copy of a layer image, brought up to date by uploading only what changed. The texture
// holds cairo's bytes as they are (no conversion on the CPU); the compositor's shader reads them
// in cairo's byte order.
class LayerTexture {
 public:
  // More dirty areas than this in one frame are uploaded as the one area that holds them all.
  static constexpr std::size_t kMaxUploadsPerFrame = 8;

  // Uploads the image's dirty areas, or all of it when it is new to the texture or changed size.
  // Returns whether anything was uploaded; *changed, when given, becomes the area that holds it.
  bool update(LayerImage& image, PixelRect* changed = nullptr);
  void forget() { texture_.reset(); }
  void bind(int unit) const;
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint64_t uploadedPixels() const { return uploadedPixels_; }

 private:
  void upload(const BitmapView& pixels, const PixelRect& rect);

  GlTextureHandle texture_;
  const LayerImage* source_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  std::uint64_t uploadedPixels_ = 0;
};

}  // namespace qv
