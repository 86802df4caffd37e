#pragma once

#include <cairo.h>

#include "Color.h"
#include "Rng.h"

namespace qv::artgen {

// A cairo ARGB32 surface with its drawing context.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Shared drawing steps used by every painter.
namespace draw {
void setColor(cairo_t* cr, const Color& color);
// An ellipse path centred on (cx, cy).
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A vertical gradient over the rectangle.
void fillVertical(cairo_t* cr, double x, double y, double w, double h, const Color& top, const Color& bottom);
// A radial glow that fades to nothing at the radius.
void glow(cairo_t* cr, double cx, double cy, double radius, const Color& color);
// Darkens the edges of the whole canvas.
void vignette(Canvas& canvas, double strength);
// Per-pixel grain, so flat fills read as material.
void grain(Canvas& canvas, Rng& rng, double amount);
// Layered hills or mountains across the bottom part of a scene.
void ridge(cairo_t* cr, Rng& rng, double width, double baseY, double amplitude, double roughness,
           const Color& color);
// Small glowing motes (embers, sparks, dust).
void motes(cairo_t* cr, Rng& rng, double x, double y, double w, double h, int count, const Color& color,
           double size);
// A five-pointed (or n-pointed) star path centred on (cx, cy).
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
// Fills the current path with a gradient from light to dark and strokes a dark outline.
void shade(cairo_t* cr, const Color& base, double x0, double y0, double x1, double y1, double outline = 2);
}  // namespace draw

}  // namespace qv::artgen
