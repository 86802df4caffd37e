#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gfx3d/BitmapView.h"
#include "platform/gfx3d/Texture.h"

namespace qv {

class BitmapData;

// A scene texture over a square bitmap (power-of-two side, at most 2048). It goes up to GL on its
// first use in a live context and again in a new context after the old one was lost, so it can be
// made before any context exists. Materials share it by shared_ptr; the GL texture goes with the
// last of them, or at once with dispose().
class BitmapTexture {
 public:
  // Where the square comes from again once its pixels were let go after an upload.
  using Source = std::function<std::shared_ptr<BitmapData>()>;

  // Over a copy of the bitmap. Nothing, with the reason in *error, for a bitmap that is not
  // square, not a power of two or larger than 2048.
  static std::shared_ptr<BitmapTexture> fromBitmap(const BitmapView& bitmap, bool mipmaps,
                                                   std::string* error = nullptr);
  // Over the picture's own pixels, shared with whoever else holds it (no copy): the picture is
  // not to be changed while the texture lives.
  static std::shared_ptr<BitmapTexture> fromPicture(std::shared_ptr<BitmapData> picture, bool mipmaps,
                                                    std::string* error = nullptr);

  // From now on the pixels are let go once uploaded, and asked of the source again when a new
  // context needs them, so GL holds the only copy while the context lives.
  void keepOnlyUploaded(Source source);
  // Uploads from now on go packed where the picture and the driver allow (see Texture::Storage):
  // for large pictures seen at a distance, where the blocks' loss does not show.
  void compressWhenUploaded() { storage_ = Texture::Storage::CompressedWhenOpaque; }
  bool compressed() const { return uploaded() && texture_->compressed(); }

  int side() const { return side_; }
  bool mipmapped() const { return mipmaps_; }
  bool disposed() const { return disposed_; }
  // Whether the pixels are held in process memory besides GL's copy.
  bool holdsPixels() const { return pixels_ != nullptr; }
  void dispose();
  // Uploads when the current context has no copy yet; true when it did. False too when there is
  // nothing to upload (disposed, no context, or a source that gives nothing fitting).
  bool prepare();
  // Binds the GL copy (after prepare()); false when there is none.
  bool bind(int unit) const;
  // Whether the live context holds a copy.
  bool uploaded() const;
  GLuint glId() const { return uploaded() ? texture_->id() : 0; }

 private:
  BitmapTexture(std::shared_ptr<BitmapData> pixels, bool mipmaps);

  std::shared_ptr<BitmapData> pixels_;  // premultiplied cairo ARGB, top row first
  Source source_;
  int side_;
  bool mipmaps_;
  bool disposed_ = false;
  Texture::Storage storage_ = Texture::Storage::Plain;
  std::shared_ptr<Texture> texture_;
};

}  // namespace qv
