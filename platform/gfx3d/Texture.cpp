/*
 * Uploads a square bitmap as a GL texture, either as plain RGBA bytes or as DXT1 blocks. The
 * checks run before any GL object is made, so a refused bitmap costs nothing and only yields a
 * reason. Packing happens when the caller allows it, no mipmaps are wanted, the driver supports it
 * and the picture is opaque; otherwise the pixels are reordered and sent whole.
 */
#include "platform/gfx3d/Texture.h"

#include <vector>

#include "platform/gfx3d/Dxt1Encoder.h"

namespace qv {

namespace {

// cairo's native-endian 0xAARRGGBB words as the R, G, B, A bytes GL takes.
std::vector<std::uint8_t> toRgba(const BitmapView& bitmap) {
  // The cast comes first so that the product is computed in size_t rather than int.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(bitmap.width) * bitmap.height * 4);
  std::uint8_t* out = rgba.data();
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      std::uint32_t argb = bitmap.pixel(x, y);
      *out++ = static_cast<std::uint8_t>(argb >> 16);
      *out++ = static_cast<std::uint8_t>(argb >> 8);
      *out++ = static_cast<std::uint8_t>(argb);
      *out++ = static_cast<std::uint8_t>(argb >> 24);
    }
  }
  return rgba;
}

// Blocks of 4x4 pixels want sides of at least 4; mipmaps would need every level packed.
bool packs(const BitmapView& bitmap, bool mipmaps) {
  // Testing the width alone is enough: fromBitmap has already made sure that the height equals it
  // and that it is a power of two, so a side of 4 or more divides into whole blocks.
  return !mipmaps && bitmap.width >= 4 && Texture::compressionAvailable() && Dxt1Encoder::opaque(bitmap);
}

}  // namespace

bool Texture::compressionAvailable() {
  static std::uint64_t checkedFor = 0;
  static bool available = false;
  // The answer holds for one context life; a new context may come with other extensions, so a
  // changed number asks again.
  if (checkedFor != GlContextLife::current()) {
    checkedFor = GlContextLife::current();
    available = epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc") ||
                epoxy_has_gl_extension("GL_EXT_texture_compression_dxt1");
  }
  return available;
}

int Texture::bestSide(int size) {
  int side = 1;
  while (side < size && side < kMaxSide) side *= 2;
  // Stretching over the next one up would cost four times the memory for a little more detail.
  const int below = side / 2;
  // For 300 the loop gives 512 and below is 256: 1200 <= 1280, so 256 is taken; 321 gives 1284 and
  // stays at 512. The side > 1 test keeps a size of 0 from returning 0.
  return side > 1 && 4 * size <= 5 * below ? below : side;
}

bool Texture::isValidSide(int side) {
  // A power of two has a single bit set: 64 & 63 is 0, while 96 & 95 leaves 64. Zero would pass
  // that test, hence side > 0.
  return side > 0 && side <= kMaxSide && (side & (side - 1)) == 0;
}

std::shared_ptr<Texture> Texture::fromBitmap(const BitmapView& bitmap, bool mipmaps, std::string* error,
                                             Storage storage) {
  std::string reason;
  if (!bitmap.wellFormed())
    reason = "the bitmap is empty or its rows are shorter than its width";
  else if (bitmap.width != bitmap.height)
    reason = "the bitmap is not square";
  else if (!isValidSide(bitmap.width))
    reason = "the side is not a power of two of at most 2048";
  else if (GlContextLife::current() == 0)
    reason = "no GL context";
  if (!reason.empty()) {
    if (error) *error = reason;
    return nullptr;
  }
  auto handle = GlTextureHandle::create();
  glBindTexture(GL_TEXTURE_2D, handle.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Unpack settings are context-wide and may be left over from another upload; 0 means rows as
  // long as the width, as toRgba lays them out.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  const bool compressed = storage == Storage::CompressedWhenOpaque && packs(bitmap, mipmaps);
  if (compressed) {
    auto blocks = Dxt1Encoder::encode(bitmap);
    glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_COMPRESSED_RGB_S3TC_DXT1_EXT, bitmap.width, bitmap.height, 0,
                           static_cast<GLsizei>(blocks.size()), blocks.data());
  } else {
    auto rgba = toRgba(bitmap);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba.data());
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // The smaller levels are computed from level 0, so this has to follow the upload.
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, 0);
  return std::shared_ptr<Texture>(new Texture(std::move(handle), bitmap.width, mipmaps, compressed));
}

void Texture::bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
  // The chosen unit stays active afterwards, so later texture binds land on it too.
  glBindTexture(GL_TEXTURE_2D, handle_.id());
}

}  // namespace qv
