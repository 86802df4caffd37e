/*
 * Creates and copies ARGB32 surfaces and rewrites their pixels in place. Both recolouring
 * functions hand a per-pixel function to one shared loop, which deals with cairo's flush and dirty
 * mark. Stored channels are premultiplied, so general changes go through straight colour and back,
 * while plain alpha scaling works on the stored values. New surfaces belong to the caller, and
 * null means that none could be made.
 */
#include "platform/render/PixelOps.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/display/Pixels.h"

namespace qv {

namespace {
// The flush brings pending drawing into memory before it is read, and the dirty mark tells cairo
// that the pixels changed outside its own calls. Rows are found by the stride, which can be more
// than four bytes per pixel of width.
template <class Fn>
void forEachPixel(cairo_surface_t* surface, Fn fn) {
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) row[x] = fn(row[x]);
  }
  cairo_surface_mark_dirty(surface);
}

// Rounds before clamping: 99.6 gives 100, -3 gives 0 and 300 gives 255.
std::uint32_t clampChannel(double value) {
  return std::uint32_t(std::clamp(std::lround(value), 0L, 255L));
}
}  // namespace

std::size_t PixelOps::bytes(cairo_surface_t* surface) {
  if (!surface) return 0;
  return std::size_t(cairo_image_surface_get_stride(surface)) *
         std::size_t(cairo_image_surface_get_height(surface));
}

cairo_surface_t* PixelOps::createSurface(int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  // Cairo reports failure with a surface in an error state, not with null, so the status decides.
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return surface;
}

cairo_surface_t* PixelOps::copy(cairo_surface_t* source) {
  cairo_surface_t* result =
      createSurface(cairo_image_surface_get_width(source), cairo_image_surface_get_height(source));
  if (!result) return nullptr;
  cairo_t* cr = cairo_create(result);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  return result;
}

cairo_surface_t* PixelOps::transformedCopy(cairo_surface_t* source, const ColorTransform& transform) {
  cairo_surface_t* result = copy(source);
  if (result) applyColorTransform(result, transform);
  return result;
}

void PixelOps::applyColorTransform(cairo_surface_t* surface, const ColorTransform& t) {
  if (t.isIdentity()) return;
  if (t.onlyAlpha()) {
    // Fixed point with 256 as one: a multiplier of 0.5 gives 128, and a channel of 200 becomes 200
    // * 128 >> 8 = 100. Scaling the four channels alike keeps the pixel premultiplied.
    auto scale = std::uint32_t(std::clamp(t.alphaMultiplier, 0.0, 1.0) * 256);
    forEachPixel(surface, [scale](std::uint32_t p) {
      return ((p >> 24) * scale >> 8) << 24 | (((p >> 16) & 0xFF) * scale >> 8) << 16 |
             (((p >> 8) & 0xFF) * scale >> 8) << 8 | ((p & 0xFF) * scale >> 8);
    });
    return;
  }
  // Tables per channel over unpremultiplied values.
  std::array<std::uint8_t, 256> red, green, blue, alpha;
  // Each possible byte is worked out once, so the pixel loop only looks values up. A multiplier of
  // 0.5 with an offset of 10 maps 100 to 60.
  for (int v = 0; v < 256; ++v) {
    red[v] = std::uint8_t(clampChannel(v * t.redMultiplier + t.redOffset));
    green[v] = std::uint8_t(clampChannel(v * t.greenMultiplier + t.greenOffset));
    blue[v] = std::uint8_t(clampChannel(v * t.blueMultiplier + t.blueOffset));
    alpha[v] = std::uint8_t(clampChannel(v * t.alphaMultiplier + t.alphaOffset));
  }
  forEachPixel(surface, [&](std::uint32_t p) {
    // An empty pixel stays empty unless the alpha offset lifts it; then the colour offsets show in
    // it too.
    if (p == 0 && alpha[0] == 0) return 0u;
    std::uint32_t c = pixels::unpremultiply(p);
    return pixels::premultiply(std::uint32_t(alpha[c >> 24]) << 24 |
                               std::uint32_t(red[(c >> 16) & 0xFF]) << 16 |
                               std::uint32_t(green[(c >> 8) & 0xFF]) << 8 | blue[c & 0xFF]);
  });
}

void PixelOps::applyColorMatrix(cairo_surface_t* surface, const std::array<double, 20>& m) {
  forEachPixel(surface, [&](std::uint32_t p) {
    std::uint32_t c = pixels::unpremultiply(p);
    double r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF, a = c >> 24;
    auto row = [&](int i) {
      return clampChannel(m[i] * r + m[i + 1] * g + m[i + 2] * b + m[i + 3] * a + m[i + 4]);
    };
    // The matrix lists alpha last but the pixel holds it in the top byte, so the row at index 15
    // comes first. Clamping in row keeps a channel from spilling into its neighbour.
    return pixels::premultiply(row(15) << 24 | row(0) << 16 | row(5) << 8 | row(10));
  });
}

}  // namespace qv
