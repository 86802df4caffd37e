#pragma once

#include <array>
#include <cstddef>

#include "platform/display/ColorTransform.h"

typedef struct _cairo_surface cairo_surface_t;

namespace qv {

// Pixel work on premultiplied ARGB32 image surfaces.
class PixelOps {
 public:
  // A new transparent surface (null when the size is not positive).
  static cairo_surface_t* createSurface(int width, int height);
  static cairo_surface_t* copy(cairo_surface_t* source);
  // The bytes an image surface's pixels take (0 for none).
  static std::size_t bytes(cairo_surface_t* surface);
  static cairo_surface_t* transformedCopy(cairo_surface_t* source, const ColorTransform& transform);
  static void applyColorTransform(cairo_surface_t* surface, const ColorTransform& transform);
  // Rows red, green, blue, alpha of a 4 x 5 matrix over unpremultiplied channels.
  static void applyColorMatrix(cairo_surface_t* surface, const std::array<double, 20>& matrix);
};

}  // namespace qv
