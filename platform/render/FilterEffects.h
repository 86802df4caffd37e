#pragma once

#include <cstdint>
#include <vector>

#include "platform/display/Filter.h"

typedef struct _cairo_surface cairo_surface_t;

namespace qv {

class GlowFilter;

// Runs bitmap filters over a rendered subtree (premultiplied ARGB32).
class FilterEffects {
 public:
  // In list order, on a surface that already has room for the filters' reach. scale: device
  // pixels per unit of the filtered object, so blurs keep their size relative to it.
  static void apply(cairo_surface_t* surface, const FilterList& filters, double scaleX, double scaleY);
  static void glow(cairo_surface_t* surface, const GlowFilter& filter, double scaleX, double scaleY);
  // Box blur of an 8-bit plane, passes times; samples beyond the plane count as edge.
  static void boxBlur(std::vector<std::uint8_t>& plane, int width, int height, int radiusX, int radiusY,
                      int passes, std::uint8_t edge = 0);
};

}  // namespace qv
