#pragma once

#include <memory>
#include <string>

#include "platform/gfx3d/BitmapView.h"
#include "platform/gfx3d/GlResource.h"

namespace qv {

// A 3D texture made from a square bitmap whose side is a power of two of at most 2048 pixels,
// with or without mipmaps. The pixels are kept premultiplied (RGBA in GL), so materials blend with
// (1, 1 - source alpha). Disposal frees the GL texture at once; it is freed with the texture too.
class Texture {
 public:
  static constexpr int kMaxSide = 2048;
  // How the driver keeps the pixels: as they are, or (an opaque picture without mipmaps, where
  // the driver samples DXT1) packed to an eighth.
  enum class Storage { Plain, CompressedWhenOpaque };

  // The side to make a texture for a picture of this size: the next power of two up, at most 2048,
  // or the one below when the size is at most a quarter over it (a 1280-pixel picture gets 1024).
  static int bestSide(int size);
  static bool isValidSide(int side);

  // Needs a current GL context. Nothing, with the reason in *error, for a bitmap that is not
  // square, not a power of two or larger than 2048.
  static std::shared_ptr<Texture> fromBitmap(const BitmapView& bitmap, bool mipmaps,
                                             std::string* error = nullptr, Storage storage = Storage::Plain);
  // The current context samples DXT1 blocks.
  static bool compressionAvailable();

  GLuint id() const { return handle_.id(); }
  int side() const { return side_; }
  bool mipmapped() const { return mipmapped_; }
  bool compressed() const { return compressed_; }
  bool disposed() const { return !handle_; }
  bool live() const { return handle_.live(); }
  void dispose() { handle_.reset(); }
  void bind(int unit) const;

 private:
  Texture(GlTextureHandle handle, int side, bool mipmapped, bool compressed)
      : handle_(std::move(handle)), side_(side), mipmapped_(mipmapped), compressed_(compressed) {}

  GlTextureHandle handle_;
  int side_;
  bool mipmapped_;
  bool compressed_;
};

}  // namespace qv
