#include "platform/display/PathTracer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
void traceSegment(cairo_t* cr, const GraphicsPath::Segment& segment, Point& pen, Point& subpathStart) {
  using Kind = GraphicsPath::Kind;
  switch (segment.kind) {
    case Kind::Move:
      cairo_move_to(cr, segment.to.x, segment.to.y);
      subpathStart = segment.to;
      break;
    case Kind::Line:
      cairo_line_to(cr, segment.to.x, segment.to.y);
      break;
    case Kind::Curve: {
      // A quadratic curve raised to the cubic cairo draws.
      Point c1{pen.x + 2.0 / 3 * (segment.control.x - pen.x), pen.y + 2.0 / 3 * (segment.control.y - pen.y)};
      Point c2{segment.to.x + 2.0 / 3 * (segment.control.x - segment.to.x),
               segment.to.y + 2.0 / 3 * (segment.control.y - segment.to.y)};
      cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, segment.to.x, segment.to.y);
      break;
    }
    case Kind::Cubic:
      cairo_curve_to(cr, segment.control.x, segment.control.y, segment.control2.x, segment.control2.y,
                     segment.to.x, segment.to.y);
      break;
    case Kind::Close:
      cairo_close_path(cr);
      pen = subpathStart;
      return;
  }
  pen = segment.to;
}
}  // namespace

void PathTracer::traceFill(cairo_t* cr, const GraphicsPath& path) {
  cairo_new_path(cr);
  Point pen, start;
  cairo_move_to(cr, 0, 0);
  for (const auto& segment : path.segments) traceSegment(cr, segment, pen, start);
}

void PathTracer::traceRun(cairo_t* cr, const GraphicsPath& path, const StrokeRun& run) {
  cairo_new_path(cr);
  Point pen = run.start, start = run.start;
  cairo_move_to(cr, pen.x, pen.y);
  for (std::size_t i = run.begin; i < run.end; ++i) traceSegment(cr, path.segments[i], pen, start);
}

std::vector<PathTracer::StrokeRun> PathTracer::strokeRuns(const GraphicsPath& path) {
  std::vector<StrokeRun> runs;
  Point pen, subpathStart;
  for (std::size_t i = 0; i < path.segments.size(); ++i) {
    const auto& segment = path.segments[i];
    bool draws = segment.kind != GraphicsPath::Kind::Move && segment.lineStyle >= 0;
    if (draws) {
      if (runs.empty() || runs.back().end != i || runs.back().lineStyle != segment.lineStyle)
        runs.push_back({segment.lineStyle, pen, i, i});
      runs.back().end = i + 1;
    } else if (segment.kind == GraphicsPath::Kind::Move && !runs.empty() && runs.back().end == i) {
      runs.back().end = i + 1;  // a move inside a run starts a new subpath of the same stroke
    }
    if (segment.kind == GraphicsPath::Kind::Move) subpathStart = segment.to;
    pen = segment.kind == GraphicsPath::Kind::Close ? subpathStart : segment.to;
  }
  return runs;
}

void PathTracer::applyLineStyle(cairo_t* cr, const LineStyle& style) {
  double width = style.thickness;
  if (!(width > 0)) {
    double dx = 1, dy = 0;
    cairo_device_to_user_distance(cr, &dx, &dy);
    width = std::max(std::abs(dx), std::abs(dy));
  }
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, style.caps == CapsStyle::Round  ? CAIRO_LINE_CAP_ROUND
                         : style.caps == CapsStyle::None ? CAIRO_LINE_CAP_BUTT
                                                         : CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, style.joints == JointStyle::Round   ? CAIRO_LINE_JOIN_ROUND
                          : style.joints == JointStyle::Bevel ? CAIRO_LINE_JOIN_BEVEL
                                                              : CAIRO_LINE_JOIN_MITER);
  cairo_set_miter_limit(cr, style.miterLimit > 1 ? style.miterLimit : 1);
}

}  // namespace qv
