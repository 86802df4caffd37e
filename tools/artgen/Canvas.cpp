/*
 * Wraps a cairo image surface and offers the drawing steps the painters share. The path helpers
 * only add to the current path and leave painting to the caller, while the others paint and use up
 * the path. Most work through the cairo context, but grain edits the pixels in memory and so has
 * to flush before and mark the surface dirty after. Random effects take their numbers from the
 * caller's Rng, so its state decides the result.
 */
#include "Canvas.h"

#include <cmath>
#include <cstdint>

namespace qv::artgen {

// The context is made from the surface, so surface_ must stay declared before cr_: members are
// initialised in the order of their declaration. A new ARGB32 surface starts fully transparent.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

// The context holds its own reference to the surface, so both must be released before the pixels
// are freed.
Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

namespace draw {

void setColor(cairo_t* cr, const Color& color) {
  cairo_set_source_rgba(cr, color.r, color.g, color.b, color.a);
}

// Scales a unit circle. The path survives cairo_restore but the scaling does not, so a later
// stroke has the same width all round. Neither radius may be 0, as cairo rejects such a scale and
// puts the context in an error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Keeps cairo_arc from drawing a line from an earlier current point to the ellipse.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  // The radius is cut to half the shorter side so corners cannot overlap: 40 by 10 with radius 8
  // gets 5, and the short ends become half circles.
  double r = std::min(radius, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void fillVertical(cairo_t* cr, double x, double y, double w, double h, const Color& top,
                  const Color& bottom) {
  // Only y varies, so x plays no part in the gradient.
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  // The context keeps its own reference to the source, so this gives up just the local one.
  cairo_pattern_destroy(gradient);
}

void glow(cairo_t* cr, double cx, double cy, double radius, const Color& color) {
  cairo_new_path(cr);
  cairo_pattern_t* gradient = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(gradient, 0, color.r, color.g, color.b, color.a);
  // Falls faster than a straight fade: a colour with alpha 0.8 is down to 0.28 at 45% of the
  // radius.
  cairo_pattern_add_color_stop_rgba(gradient, 0.45, color.r, color.g, color.b, color.a * 0.35);
  cairo_pattern_add_color_stop_rgba(gradient, 1, color.r, color.g, color.b, 0);
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  cairo_set_source(cr, gradient);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
}

void vignette(Canvas& canvas, double strength) {
  double w = canvas.width(), h = canvas.height();
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  // The canvas becomes a 2 by 2 square centred on (1, 1), so the round gradient stretches to the
  // canvas's proportions. The middle of an edge is 1 from the centre and gets half of strength; a
  // corner, at 1.41, gets about 0.96 of it.
  cairo_scale(cr, w / 2, h / 2);
  cairo_pattern_t* gradient = cairo_pattern_create_radial(1, 1, 0.55, 1, 1, 1.45);
  cairo_pattern_add_color_stop_rgba(gradient, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(gradient, 1, 0, 0, 0, strength);
  cairo_rectangle(cr, 0, 0, 2, 2);
  cairo_set_source(cr, gradient);
  // ATOP keeps the alpha already there, so transparent areas are not darkened into view.
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  cairo_fill(cr);
  cairo_pattern_destroy(gradient);
  cairo_restore(cr);
}

void grain(Canvas& canvas, Rng& rng, double amount) {
  cairo_surface_flush(canvas.surface());
  unsigned char* data = cairo_image_surface_get_data(canvas.surface());
  int stride = cairo_image_surface_get_stride(canvas.surface());
  // The amount must not be negative. 0.05 gives a range of 12, and the modulo by 25 below then
  // yields shifts from -12 to 12.
  int range = static_cast<int>(amount * 255);
  for (int y = 0; y < canvas.height(); ++y) {
    // Rows are stepped by stride, which may exceed width * 4. Each pixel is one native-endian
    // 32-bit value with alpha in the top byte.
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < canvas.width(); ++x) {
      std::uint32_t pixel = row[x];
      int alpha = static_cast<int>(pixel >> 24);
      // No random number is drawn here, so the grain of later pixels depends on where the picture
      // is empty.
      if (alpha == 0) continue;
      int delta = static_cast<int>(rng.next() % static_cast<std::uint64_t>(2 * range + 1)) - range;
      // Colours are stored multiplied by alpha, so the shift is scaled alike: 10 at alpha 128
      // becomes 5. One shift for all three channels changes brightness rather than hue.
      delta = delta * alpha / 255;
      std::uint32_t out = pixel & 0xff000000u;
      for (int shift = 0; shift < 24; shift += 8) {
        int channel = static_cast<int>((pixel >> shift) & 0xff) + delta;
        channel = std::clamp(channel, 0, alpha);  // premultiplied: never above alpha
        out |= static_cast<std::uint32_t>(channel) << shift;
      }
      row[x] = out;
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

void ridge(cairo_t* cr, Rng& rng, double width, double baseY, double amplitude, double roughness,
           const Color& color) {
  cairo_move_to(cr, 0, baseY + amplitude * 3);
  // The order of these draws is part of the result: swapping them changes the hills a given Rng
  // state produces.
  double phase1 = rng.range(0, 6.28), phase2 = rng.range(0, 6.28), phase3 = rng.range(0, 6.28);
  double f1 = rng.range(1.2, 2.2), f2 = rng.range(3, 5), f3 = rng.range(7, 11);
  // Runs past width so the last point never falls short of the right edge. Width must not be 0, as
  // t divides by it.
  for (double x = 0; x <= width + 4; x += 4) {
    double t = x / width * 2 * M_PI;
    // With roughness up to 1 the weights add up to at most 1, so the crest stays within amplitude
    // of baseY.
    double y = baseY - amplitude * (0.55 * std::sin(t * f1 + phase1) + 0.3 * std::sin(t * f2 + phase2) +
                                    roughness * 0.15 * std::sin(t * f3 + phase3));
    cairo_line_to(cr, x, y);
  }
  // The fill reaches far below the crest to cover everything beneath it.
  cairo_line_to(cr, width + 4, baseY + amplitude * 6 + 2000);
  cairo_line_to(cr, 0, baseY + amplitude * 6 + 2000);
  cairo_close_path(cr);
  setColor(cr, color);
  cairo_fill(cr);
}

void motes(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, const Color& color,
           double size) {
  for (int i = 0; i < count; ++i) {
    double px = x + rng.uniform() * w, py = y + rng.uniform() * h, r = size * rng.range(0.4, 1.2);
    // The halo is five times as wide as the solid core drawn over it.
    glow(cr, px, py, r * 3, color.withAlpha(color.a * 0.35));
    cairo_new_path(cr);
    cairo_arc(cr, px, py, r * 0.6, 0, 2 * M_PI);
    setColor(cr, color.lighter(0.5));
    cairo_fill(cr);
  }
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  for (int i = 0; i < points * 2; ++i) {
    // Subtracting a quarter turn points the first tip up. Five points give ten corners 36 degrees
    // apart, outer and inner in turn.
    double angle = rotation - M_PI / 2 + i * M_PI / points;
    double radius = i % 2 ? inner : outer;
    double px = cx + radius * std::cos(angle), py = cy + radius * std::sin(angle);
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
}

// Both branches end with an empty path, which callers rely on when they start the next shape with
// a plain move_to. The source colour, and with an outline the line width and join, stay set on the
// context.
void shade(cairo_t* cr, const Color& base, double x0, double y0, double x1, double y1, double outline) {
  cairo_pattern_t* gradient = cairo_pattern_create_linear(x0, y0, x1, y1);
  Color light = base.lighter(0.35), dark = base.darker(0.45);
  cairo_pattern_add_color_stop_rgba(gradient, 0, light.r, light.g, light.b, base.a);
  cairo_pattern_add_color_stop_rgba(gradient, 0.55, base.r, base.g, base.b, base.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, dark.r, dark.g, dark.b, base.a);
  cairo_set_source(cr, gradient);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(gradient);
  if (outline > 0) {
    setColor(cr, base.darker(0.75).withAlpha(base.a * 0.9));
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  } else {
    cairo_new_path(cr);
  }
}

}  // namespace draw
}  // namespace qv::artgen
