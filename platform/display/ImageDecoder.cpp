/*
 * Turns PNG or JPEG bytes into a cairo surface. The header parsers first find the declared size,
 * and decode() refuses a picture over the caller's limits before SDL_image sees it. The decoded
 * pixels are then converted to one 32-bit format and copied row by row, premultiplied, into a new
 * surface. Failures give null or no size, with intermediate surfaces freed on the way out.
 */
#include "platform/display/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <cstring>

#include "platform/display/Pixels.h"
#include "platform/log/Log.h"
#include "platform/native/SharedLibrary.h"

namespace qv {

namespace {
// The image library is opened by the first picture, not at the start: with it come the readers
// of formats the game never shows (TIFF, WebP and theirs).
SDL_Surface* loadImage(SDL_RWops* stream) {
  static SharedLibrary library({"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
  // Looked up once: a failed lookup is remembered too, so the error is logged a single time and
  // later pictures fail at once.
  static const auto load = [] {
    auto found = library.function<decltype(&IMG_Load_RW)>("IMG_Load_RW");
    if (!found) Log::error("images: no pictures can be read: " + library.error());
    return found;
  }();
  if (!load) {
    // The stream is consumed on both paths: closed here, or by the loader through its argument 1.
    // The caller must not close it again.
    SDL_RWclose(stream);
    return nullptr;
  }
  return load(stream, 1);
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
  // The first byte is widened to unsigned before the shift, as 24 places would push a high bit
  // into an int's sign.
  return std::uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}
int bigEndian16(const std::uint8_t* p) {
  return p[0] << 8 | p[1];
}

std::optional<ImageDecoder::Size> pngSize(std::span<const std::uint8_t> bytes) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // 24 bytes reach just past the height: signature 8, chunk length 4, chunk type 4, width 4,
  // height 4.
  if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0) return std::nullopt;
  if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
  std::uint32_t width = bigEndian32(bytes.data() + 16), height = bigEndian32(bytes.data() + 20);
  // Zero is invalid, and anything larger would not fit the int fields of Size.
  if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF) return std::nullopt;
  return ImageDecoder::Size{int(width), int(height)};
}

std::optional<ImageDecoder::Size> jpegSize(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (bytes[at] != 0xFF) return std::nullopt;
    std::uint8_t marker = bytes[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    // These markers stand alone, with no length after them, so just their two bytes are skipped.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;
      continue;
    }
    int length = bigEndian16(bytes.data() + at + 2);
    // The length counts its own two bytes, so less than 2 is malformed.
    if (length < 2) return std::nullopt;
    // C4, C8 and CC fall in the same range but do not start a frame.
    bool startOfFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      // Within the frame segment the height is at offset 5 and the width at 7, after marker,
      // length and one precision byte.
      if (at + 9 > bytes.size()) return std::nullopt;
      int height = bigEndian16(bytes.data() + at + 5), width = bigEndian16(bytes.data() + at + 7);
      if (width == 0 || height == 0) return std::nullopt;
      return ImageDecoder::Size{width, height};
    }
    // The length leaves out the marker: a segment at 2 with length 16 puts the next one at 20.
    at += 2 + std::size_t(length);
  }
  return std::nullopt;
}
}  // namespace

std::optional<ImageDecoder::Size> ImageDecoder::peekSize(std::span<const std::uint8_t> bytes) {
  if (auto size = pngSize(bytes)) return size;
  return jpegSize(bytes);
}

cairo_surface_t* ImageDecoder::decode(std::span<const std::uint8_t> bytes, int maxSide,
                                      std::int64_t maxPixels) {
  auto size = peekSize(bytes);
  // The product is taken in 64 bits, since two large sides can overflow an int.
  if (!size || size->width > maxSide || size->height > maxSide ||
      std::int64_t(size->width) * size->height > maxPixels)
    return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!stream) return nullptr;
  SDL_Surface* loaded = loadImage(stream);
  if (!loaded) return nullptr;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  if (!argb) return nullptr;
  // The limits were checked against the header, so the decoded picture must have exactly that
  // size.
  if (argb->w != size->width || argb->h != size->height) {
    SDL_FreeSurface(argb);
    return nullptr;
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h);
  // On failure cairo returns an error surface rather than null, so the status is what tells.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    SDL_FreeSurface(argb);
    return nullptr;
  }
  // Cairo needs a flush before its pixels are written directly, and mark_dirty afterwards to
  // notice the change.
  cairo_surface_flush(surface);
  auto* target = cairo_image_surface_get_data(surface);
  int targetStride = cairo_image_surface_get_stride(surface);
  SDL_LockSurface(argb);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are found through each surface's own stride, as either may pad its rows.
    auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                        y * argb->pitch);
    auto* to = reinterpret_cast<std::uint32_t*>(target + y * targetStride);
    for (int x = 0; x < argb->w; ++x) to[x] = pixels::premultiply(from[x]);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  cairo_surface_mark_dirty(surface);
  return surface;
}

}  // namespace qv
