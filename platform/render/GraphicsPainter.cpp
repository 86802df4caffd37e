/*
 * Turns a vector drawing into cairo fills and strokes, path by path. For a path with a fill, paint
 * sets the source first (solid, gradient or bitmap, recoloured through the transform), lets
 * PathTracer lay down the outline and fills it; the path's stroke runs come after. As a mask, the
 * source is plain opaque black, so only the covered shape counts. Patterns are released as soon as
 * the context holds them, while a recoloured bitmap lives until its fill is done.
 */
#include "platform/render/GraphicsPainter.h"

#include <cairo.h>

#include <algorithm>

#include "platform/display/BitmapData.h"
#include "platform/display/PathTracer.h"
#include "platform/render/PixelOps.h"

namespace qv {

namespace {
// The transform works on whole bytes, so alpha is clamped and rounded first: 0.5 gives 0.5 * 255 +
// 0.5 = 128. Cairo takes the result unpremultiplied.
void setColor(cairo_t* cr, std::uint32_t rgb, double alpha, const ColorTransform& transform) {
  auto alphaByte = std::uint32_t(std::clamp(alpha, 0.0, 1.0) * 255 + 0.5);
  std::uint32_t c = transform.apply(alphaByte << 24 | (rgb & 0xFFFFFF));
  cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                        (c >> 24) / 255.0);
}

cairo_matrix_t toCairo(const Matrix& m) {
  return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

// Sets the fill's paint as the source; false when there is nothing to paint with.
bool setFill(cairo_t* cr, const Fill& fill, const ColorTransform& transform, cairo_surface_t*& recoloured) {
  if (auto* solid = std::get_if<SolidFill>(&fill)) {
    setColor(cr, solid->color, solid->alpha, transform);
    return true;
  }
  if (auto* gradient = std::get_if<Gradient>(&fill)) {
    cairo_pattern_t* pattern = GraphicsPainter::createGradient(*gradient, transform);
    cairo_set_source(cr, pattern);
    // The context holds its own reference, so the pattern lives on until the source is replaced.
    cairo_pattern_destroy(pattern);
    return true;
  }
  const auto& bitmap = std::get<BitmapFill>(fill);
  if (!bitmap.bitmap || !bitmap.bitmap->surface()) return false;
  cairo_surface_t* surface = bitmap.bitmap->surface();
  // The copy also goes out through recoloured, because the caller must destroy it once the fill is
  // done.
  if (!transform.isIdentity()) surface = recoloured = PixelOps::transformedCopy(surface, transform);
  if (!surface) return false;
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(surface);
  // Cairo's pattern matrix leads from user space to the pattern, the opposite way to the fill's
  // matrix, hence the inverse.
  cairo_matrix_t inverse = toCairo(bitmap.matrix.inverted());
  cairo_pattern_set_matrix(pattern, &inverse);
  cairo_pattern_set_extend(pattern, bitmap.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, bitmap.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
  return true;
}
}  // namespace

// Builds the gradient in a unit space, x from -1 to 1 or a circle of radius 1 with its focus on
// the x axis, which the gradient's matrix then places. The caller owns the pattern.
cairo_pattern_t* GraphicsPainter::createGradient(const Gradient& gradient, const ColorTransform& transform) {
  cairo_pattern_t* pattern = gradient.type == GradientType::Linear
                                 ? cairo_pattern_create_linear(-1, 0, 1, 0)
                                 : cairo_pattern_create_radial(gradient.focalPointRatio, 0, 0, 0, 0, 1);
  for (const auto& stop : gradient.stops) {
    auto alphaByte = std::uint32_t(std::clamp(stop.alpha, 0.0, 1.0) * 255 + 0.5);
    std::uint32_t c = transform.apply(alphaByte << 24 | (stop.color & 0xFFFFFF));
    // Ratios run from 0 to 255 and cairo's offsets from 0 to 1: a ratio of 51 lands at 0.2.
    cairo_pattern_add_color_stop_rgba(pattern, std::clamp(stop.ratio, 0, 255) / 255.0,
                                      ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                      (c & 0xFF) / 255.0, (c >> 24) / 255.0);
  }
  cairo_matrix_t inverse = toCairo(gradient.matrix.inverted());
  cairo_pattern_set_matrix(pattern, &inverse);
  cairo_pattern_set_extend(pattern, gradient.spread == SpreadMethod::Reflect  ? CAIRO_EXTEND_REFLECT
                                    : gradient.spread == SpreadMethod::Repeat ? CAIRO_EXTEND_REPEAT
                                                                              : CAIRO_EXTEND_PAD);
  return pattern;
}

void GraphicsPainter::paint(cairo_t* cr, const Graphics& graphics, const ColorTransform& transform,
                            bool asMask) {
  cairo_save(cr);
  const auto& lineStyles = graphics.lineStyles();
  for (const auto& path : graphics.paths()) {
    if (path.fill) {
      cairo_surface_t* recoloured = nullptr;
      // The comma expression yields true, so a mask covers the path even when its bitmap fill has
      // no surface to paint with.
      bool painted = asMask ? (cairo_set_source_rgba(cr, 0, 0, 0, 1), true)
                            : setFill(cr, *path.fill, transform, recoloured);
      if (painted) {
        PathTracer::traceFill(cr, path);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
      }
      if (recoloured) cairo_surface_destroy(recoloured);
    }
    // Strokes follow the fill of their own path and so lie over it, but the fill of a later path
    // can cover them.
    for (const auto& run : PathTracer::strokeRuns(path)) {
      const LineStyle& style = lineStyles[run.lineStyle];
      if (asMask) {
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
      } else if (style.gradient) {
        cairo_pattern_t* pattern = createGradient(*style.gradient, transform);
        cairo_set_source(cr, pattern);
        cairo_pattern_destroy(pattern);
      } else {
        setColor(cr, style.color, style.alpha, transform);
      }
      PathTracer::traceRun(cr, path, run);
      PathTracer::applyLineStyle(cr, style);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

}  // namespace qv
