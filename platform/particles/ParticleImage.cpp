/*
 * Draws a white dot whose alpha falls evenly from the centre to the radius, on a transparent
 * square just large enough to hold it.
 */
#include "platform/particles/ParticleImage.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace qv {

BitmapDataPtr ParticleImage::radialDot(double radius) {
  // The floor guarantees a picture at least one pixel wide.
  radius = std::max(radius, 0.5);
  // Radius 2.2 gives a side of 5 and a centre of 2.5, so the dot stays centred though its diameter
  // is 4.4.
  const int side = static_cast<int>(std::ceil(radius * 2));
  auto image = BitmapData::create(side, side, true, 0);
  if (!image) return nullptr;
  cairo_t* cr = cairo_create(image->writableSurface());
  const double centre = side / 2.0;
  cairo_pattern_t* gradient = cairo_pattern_create_radial(centre, centre, 0, centre, centre, radius);
  cairo_pattern_add_color_stop_rgba(gradient, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(gradient, 1, 1, 1, 1, 0);
  cairo_set_source(cr, gradient);
  cairo_arc(cr, centre, centre, radius, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  cairo_destroy(cr);
  image->changed();
  return image;
}

}  // namespace qv
