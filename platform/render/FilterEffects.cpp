/*
 * Applies a list of filters to a cairo image surface in place. A glow takes the surface's alpha
 * into a byte plane, blurs it with box passes, colours the result on a second surface and
 * composites that with the source; the filter's inner and knockout settings choose the operator. A
 * colour matrix goes straight to the pixel operations. Scales convert blur sizes to device pixels,
 * and affect glows only.
 */
#include "platform/render/FilterEffects.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/render/PixelOps.h"

namespace qv {

namespace {
// One pass along a line of count samples spaced step apart.
// Samples beyond the ends count as edge.
void blurLine(std::uint8_t* data, int count, int step, int radius, std::uint8_t edge,
              std::vector<std::uint32_t>& scratch) {
  if (radius <= 0 || count <= 1) return;
  // The line is written in place, so the window must read from a copy or it would take in values
  // already blurred.
  scratch.resize(std::size_t(count));
  for (int i = 0; i < count; ++i) scratch[i] = data[i * step];
  int window = 2 * radius + 1;
  std::uint32_t sum = 0;
  auto sample = [&](int i) -> std::uint32_t { return i >= 0 && i < count ? scratch[i] : edge; };
  for (int i = -radius; i <= radius; ++i) sum += sample(i);
  for (int i = 0; i < count; ++i) {
    // Half the window is added to round to nearest. With radius 1, edge 0 and samples 0, 90, 0,
    // each window sums to 90 and each output is 30.
    data[i * step] = std::uint8_t((sum + window / 2) / window);
    // Sliding the window costs the same for any radius. The sample leaving is part of the sum, so
    // the unsigned subtraction can't wrap.
    sum = sum - sample(i - radius) + sample(i + radius + 1);
  }
}

int radiusFor(double blur, double scale) {
  double device = blur * std::abs(scale);
  // A blur is a full width, so half of it is the radius: blur 4 at scale 2 is 8 pixels, radius 4
  // and a window of 9. One pixel or less means no blur.
  return device <= 1 ? 0 : int(std::lround(device / 2));
}
}  // namespace

void FilterEffects::boxBlur(std::vector<std::uint8_t>& plane, int width, int height, int radiusX, int radiusY,
                            int passes, std::uint8_t edge) {
  std::vector<std::uint32_t> scratch;
  for (int pass = 0; pass < passes; ++pass) {
    // Rows lie together in the plane, while a column steps by the width. Repeating the passes
    // brings the box shape closer to a Gaussian.
    if (radiusX > 0)
      for (int y = 0; y < height; ++y)
        blurLine(plane.data() + std::size_t(y) * width, width, 1, radiusX, edge, scratch);
    if (radiusY > 0)
      for (int x = 0; x < width; ++x) blurLine(plane.data() + x, height, width, radiusY, edge, scratch);
  }
}

void FilterEffects::glow(cairo_surface_t* surface, const GlowFilter& filter, double scaleX, double scaleY) {
  cairo_surface_flush(surface);
  int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<std::uint8_t> plane(std::size_t(width) * height);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      std::uint8_t a = std::uint8_t(row[x] >> 24);
      // An inner glow spreads inwards from what is outside the shape, so it blurs the inverted
      // alpha. The edge value of 255 below makes the area beyond the surface count as outside too.
      plane[std::size_t(y) * width + x] = filter.inner() ? 255 - a : a;
    }
  }
  boxBlur(plane, width, height, radiusFor(filter.blurX(), scaleX), radiusFor(filter.blurY(), scaleY),
          std::max(1, filter.quality()), filter.inner() ? 255 : 0);
  // The glow as its own surface: colour at the blurred, strengthened alpha.
  cairo_surface_t* glow = PixelOps::createSurface(width, height);
  // Without a glow surface the source is left as it was.
  if (!glow) return;
  unsigned char* glowData = cairo_image_surface_get_data(glow);
  int glowStride = cairo_image_surface_get_stride(glow);
  double factor = filter.strength() * filter.alpha();
  std::uint32_t r = (filter.color() >> 16) & 0xFF, g = (filter.color() >> 8) & 0xFF,
                b = filter.color() & 0xFF;
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(glowData + y * glowStride);
    for (int x = 0; x < width; ++x) {
      // Strength can lift the blurred alpha past a byte, so it is capped: 100 with factor 2 gives
      // 200, and 200 gives 255 instead of 400.
      auto a = std::uint32_t(std::min(255.0, plane[std::size_t(y) * width + x] * factor));
      // Cairo's pixels are premultiplied, so each channel is scaled by the alpha: red 255 at alpha
      // 128 is stored as 128.
      row[x] = a << 24 | (r * a / 255) << 16 | (g * a / 255) << 8 | (b * a / 255);
    }
  }
  // The pixels were written directly, so cairo must be told before it uses the surface as a
  // source.
  cairo_surface_mark_dirty(glow);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_surface(cr, glow, 0, 0);
  if (filter.inner()) {
    // Inside the source only: over it, or in its place when knocked out.
    cairo_set_operator(cr, filter.knockout() ? CAIRO_OPERATOR_IN : CAIRO_OPERATOR_ATOP);
    cairo_paint(cr);
  } else if (!filter.knockout()) {
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);  // under the source
    cairo_paint(cr);
  } else {
    // Only the glow, where the source is not.
    cairo_surface_t* original = PixelOps::copy(surface);
    // SOURCE overwrites the shape, which is why it was copied first; DEST_OUT then cuts that copy
    // out of the glow.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    if (original) {
      cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
      cairo_set_source_surface(cr, original, 0, 0);
      cairo_paint(cr);
      cairo_surface_destroy(original);
    }
  }
  cairo_destroy(cr);
  cairo_surface_destroy(glow);
}

void FilterEffects::apply(cairo_surface_t* surface, const FilterList& filters, double scaleX, double scaleY) {
  // Filters run in list order, each on the result of the one before; a filter of another type is
  // passed over.
  for (const auto& filter : filters) {
    if (auto* glowFilter = dynamic_cast<const GlowFilter*>(filter.get()))
      glow(surface, *glowFilter, scaleX, scaleY);
    else if (auto* matrix = dynamic_cast<const ColorMatrixFilter*>(filter.get()))
      PixelOps::applyColorMatrix(surface, matrix->matrix());
  }
  cairo_surface_flush(surface);
}

}  // namespace qv
