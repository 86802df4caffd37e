#pragma once

#include <vector>

#include "platform/display/Graphics.h"

typedef struct _cairo cairo_t;

namespace qv {

// Turns the outlines of a drawing into cairo paths, for painting and for hit-testing.
class PathTracer {
 public:
  // A run of segments stroked with one line style, starting at a pen position.
  struct StrokeRun {
    int lineStyle = -1;
    Point start;
    std::size_t begin = 0, end = 0;  // segment indexes, end exclusive
  };

  // The whole outline of a path as cairo's current path (each subpath closed by the fill).
  static void traceFill(cairo_t* cr, const GraphicsPath& path);
  static void traceRun(cairo_t* cr, const GraphicsPath& path, const StrokeRun& run);
  static std::vector<StrokeRun> strokeRuns(const GraphicsPath& path);
  // Applies a line style's width, caps, joints (hairlines: one device pixel).
  static void applyLineStyle(cairo_t* cr, const LineStyle& style);
};

}  // namespace qv
