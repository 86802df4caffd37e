#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/Graphics.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_pattern cairo_pattern_t;

namespace qv {

// Paints a vector drawing with cairo in the context's current user space.
class GraphicsPainter {
 public:
  // Colours go through the transform; as a mask every fill and stroke is opaque.
  static void paint(cairo_t* cr, const Graphics& graphics, const ColorTransform& transform, bool asMask);
  static cairo_pattern_t* createGradient(const Gradient& gradient, const ColorTransform& transform);
};

}  // namespace qv
