/*
 * Records drawing commands as a list of paths and answers questions about them: their extent,
 * whether a point hits them, which bitmaps they use. A fill command opens a new path, and drawing
 * commands append segments to the last one from a pen position that carries over between paths.
 * Segments name their stroke by an index into a list that grows until clear(), so a later style
 * leaves earlier segments as they were. Appending, closing a shape and clearing call the owner's
 * change callback; setting a fill or line style does not.
 */
#include "platform/display/Graphics.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/display/PathTracer.h"

namespace qv {

namespace {
using Kind = GraphicsPath::Kind;

// Control distance of a cubic quarter circle.
constexpr double kKappa = 0.5522847498307936;
// Beyond this a drawing command is ignored: no screen needs it and cairo's fixed point would overflow.
constexpr double kMaxCoordinate = 1e6;

bool usable(double value) {
  return std::isfinite(value) && std::abs(value) <= kMaxCoordinate;
}

// Extremes of one axis of a cubic from p0 to p3.
void cubicExtremes(double p0, double p1, double p2, double p3, double& low, double& high) {
  auto at = [&](double t) {
    double u = 1 - t;
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
  };
  auto take = [&](double t) {
    // The end points are left out: low and high must already cover p0 and p3 when the function is
    // called.
    if (t > 0 && t < 1) {
      double v = at(t);
      low = std::min(low, v);
      high = std::max(high, v);
    }
  };
  // The derivative divided by 3, as a*t^2 + b*t + c; its roots are where the curve turns back on
  // this axis.
  double a = -p0 + 3 * p1 - 3 * p2 + p3, b = 2 * (p0 - 2 * p1 + p2), c = p1 - p0;
  // Without a square term there is one root at most. For 0, 20, 20, 0: a = 0, b = -40, c = 20, so
  // t = 0.5 and the extreme is 15.
  if (std::abs(a) < 1e-12) {
    if (std::abs(b) > 1e-12) take(-c / b);
    return;
  }
  double disc = b * b - 4 * a * c;
  if (disc < 0) return;
  double root = std::sqrt(disc);
  take((-b + root) / (2 * a));
  take((-b - root) / (2 * a));
}

// One context for all hit tests, created on first use and kept. A single pixel is enough because
// cairo's in-fill and in-stroke queries ignore the surface's size. It is shared state, so hit
// tests must not run at the same time on several threads.
cairo_t* hitContext() {
  static cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  static cairo_t* cr = cairo_create(surface);
  return cr;
}
}  // namespace

void Graphics::changed() {
  if (changed_) changed_();
}

void Graphics::clear() {
  paths_.clear();
  lineStyles_.clear();
  // The style list is empty now, so an old index would point past its end.
  currentLine_ = -1;
  filling_ = false;
  pen_ = {};
  changed();
}

GraphicsPath& Graphics::currentPath() {
  // Opens a path without a fill for the first outline, or for the first one after endFill(). While
  // filling, the last path already has the fill, since the begin methods push it themselves.
  if (paths_.empty() || (paths_.back().fill.has_value() != filling_)) startPath(std::nullopt);
  return paths_.back();
}

void Graphics::startPath(std::optional<Fill> fill) {
  paths_.push_back(GraphicsPath{std::move(fill), {}});
  // Outlines continue from where the pen stood, so the new path opens with a move there. At the
  // origin none is needed, as a path's pen starts there anyway.
  if (pen_ != Point{}) paths_.back().segments.push_back({Kind::Move, {}, {}, pen_, -1});
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
  filling_ = true;
  startPath(SolidFill{rgb & 0xFFFFFF, std::clamp(std::isfinite(alpha) ? alpha : 0, 0.0, 1.0)});
}

void Graphics::beginGradientFill(const Gradient& gradient) {
  // Ignored whole: a fill already begun stays active.
  if (gradient.stops.empty()) return;
  filling_ = true;
  startPath(gradient);
}

void Graphics::beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                                 const std::vector<double>& alphas, const std::vector<int>& ratios,
                                 const Matrix& matrix, SpreadMethod spread, double focalPointRatio) {
  Gradient gradient{type, {}, matrix, spread, std::clamp(focalPointRatio, -1.0, 1.0)};
  // The shortest list decides: 3 colours, 2 alphas and 3 ratios make 2 stops. With an empty list
  // there are none, and the call below does nothing.
  std::size_t count = std::min({colors.size(), alphas.size(), ratios.size()});
  for (std::size_t i = 0; i < count; ++i)
    gradient.stops.push_back(
        {colors[i] & 0xFFFFFF, std::clamp(alphas[i], 0.0, 1.0), std::clamp(ratios[i], 0, 255)});
  beginGradientFill(gradient);
}

void Graphics::beginBitmapFill(const BitmapFill& fill) {
  if (!fill.bitmap) return;
  filling_ = true;
  startPath(fill);
}

void Graphics::endFill() {
  filling_ = false;  // later outlines go into a path of their own
}

void Graphics::lineStyle(const LineStyle& style) {
  LineStyle bounded = style;
  bounded.thickness = std::clamp(std::isfinite(style.thickness) ? style.thickness : 0, 0.0, 255.0);
  bounded.alpha = std::clamp(std::isfinite(style.alpha) ? style.alpha : 0, 0.0, 1.0);
  bounded.color &= 0xFFFFFF;
  lineStyles_.push_back(bounded);
  currentLine_ = static_cast<int>(lineStyles_.size()) - 1;
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha) {
  lineStyle(LineStyle{.thickness = thickness, .color = rgb, .alpha = alpha});
}

void Graphics::noLineStyle() {
  currentLine_ = -1;
}

void Graphics::lineGradientStyle(const Gradient& gradient) {
  if (currentLine_ < 0 || gradient.stops.empty()) return;
  // Works on a copy under a new index; changing the entry in place would also repaint the segments
  // already drawn with it.
  LineStyle style = lineStyles_[currentLine_];
  style.gradient = gradient;
  lineStyles_.push_back(style);
  currentLine_ = static_cast<int>(lineStyles_.size()) - 1;
}

void Graphics::append(Kind kind, Point to, Point control, Point control2) {
  // Moves carry no stroke. The path must be fetched before pen_ changes, because a path opened
  // here begins at the old pen.
  currentPath().segments.push_back({kind, control, control2, to, kind == Kind::Move ? -1 : currentLine_});
  pen_ = to;
  changed();
}

void Graphics::moveTo(double x, double y) {
  if (!usable(x) || !usable(y)) return;
  append(Kind::Move, {x, y});
}

void Graphics::lineTo(double x, double y) {
  if (!usable(x) || !usable(y)) return;
  append(Kind::Line, {x, y});
}

void Graphics::curveTo(double controlX, double controlY, double x, double y) {
  // Checked before anything is stored, so a refused curve leaves both the drawing and the pen
  // untouched.
  if (!usable(controlX) || !usable(controlY) || !usable(x) || !usable(y)) return;
  append(Kind::Curve, {x, y}, {controlX, controlY});
}

void Graphics::cubicCurveTo(double control1X, double control1Y, double control2X, double control2Y, double x,
                            double y) {
  for (double v : {control1X, control1Y, control2X, control2Y, x, y})
    if (!usable(v)) return;
  append(Kind::Cubic, {x, y}, {control1X, control1Y}, {control2X, control2Y});
}

void Graphics::closeShape(Point start) {
  // The closing edge carries the line style too, so the last side of an outline is stroked like
  // the others.
  currentPath().segments.push_back({Kind::Close, {}, {}, start, currentLine_});
  pen_ = start;
  changed();
}

bool Graphics::paintsCheaply() const {
  constexpr std::size_t kMostSegments = 24;
  std::size_t segments = 0;
  for (const auto& path : paths_) {
    if (path.fill && !std::holds_alternative<SolidFill>(*path.fill)) return false;
    for (const auto& segment : path.segments) {
      if (segment.lineStyle >= 0) return false;
      if (segment.kind == GraphicsPath::Kind::Curve || segment.kind == GraphicsPath::Kind::Cubic)
        return false;
    }
    // Moves and closes count as well. A rectangle is 5 segments, so four in one path (20) pass and
    // a fifth (25) does not, leaving aside an opening move.
    segments += path.segments.size();
    if (segments > kMostSegments) return false;
  }
  return true;
}

void Graphics::drawRect(double x, double y, double width, double height) {
  if (!usable(x) || !usable(y) || !usable(width) || !usable(height)) return;
  moveTo(x, y);
  lineTo(x + width, y);
  lineTo(x + width, y + height);
  lineTo(x, y + height);
  closeShape({x, y});
}

// Quarter ellipse arcs about (cx, cy) counted clockwise from the right-hand point (quarter 0).
void Graphics::arcQuarters(double cx, double cy, double rx, double ry, double startX, double startY,
                           int fromQuarter, int quarters) {
  static constexpr double kDirections[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  Point from{startX, startY};
  for (int q = fromQuarter; q < fromQuarter + quarters; ++q) {
    const double* a = kDirections[q % 4];
    const double* b = kDirections[(q + 1) % 4];
    Point to{cx + b[0] * rx, cy + b[1] * ry};
    // Control points lie along the tangents at both ends. For quarter 0 of a unit circle at the
    // origin: from (1, 0), c1 (1, 0.55), c2 (0.55, 1), to (0, 1).
    Point c1{from.x + b[0] * rx * kKappa, from.y + b[1] * ry * kKappa};
    Point c2{to.x + a[0] * rx * kKappa, to.y + a[1] * ry * kKappa};
    append(Kind::Cubic, to, c1, c2);
    from = to;
  }
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight) {
  if (ellipseHeight < 0) ellipseHeight = ellipseWidth;
  if (!usable(x) || !usable(y) || !usable(width) || !usable(height) || !usable(ellipseWidth) ||
      !usable(ellipseHeight))
    return;
  // Corners stop at half a side: with width 10, an ellipseWidth of 30 gives rx 5, not 15, so
  // neighbouring corners meet without crossing.
  double rx = std::clamp(ellipseWidth / 2, 0.0, std::abs(width) / 2);
  double ry = std::clamp(ellipseHeight / 2, 0.0, std::abs(height) / 2);
  if (rx <= 0 || ry <= 0) return drawRect(x, y, width, height);
  double right = x + width, bottom = y + height;
  moveTo(x + rx, y);
  lineTo(right - rx, y);
  // The start passed to each arc must be the point where the line before it ended. The top right
  // corner is quarter 3, from the top point to the right-hand one; the others follow clockwise as
  // 0, 1 and 2.
  arcQuarters(right - rx, y + ry, rx, ry, right - rx, y, 3, 1);
  lineTo(right, bottom - ry);
  arcQuarters(right - rx, bottom - ry, rx, ry, right, bottom - ry, 0, 1);
  lineTo(x + rx, bottom);
  arcQuarters(x + rx, bottom - ry, rx, ry, x + rx, bottom, 1, 1);
  lineTo(x, y + ry);
  arcQuarters(x + rx, y + ry, rx, ry, x, y + ry, 2, 1);
  closeShape({x + rx, y});
}

void Graphics::drawCircle(double x, double y, double radius) {
  drawEllipse(x - radius, y - radius, 2 * radius, 2 * radius);
}

void Graphics::drawEllipse(double x, double y, double width, double height) {
  if (!usable(x) || !usable(y) || !usable(width) || !usable(height)) return;
  // Drawn from the right-hand point, where quarter 0 begins, through four arcs back to it.
  double rx = width / 2, ry = height / 2, cx = x + rx, cy = y + ry;
  moveTo(cx + rx, cy);
  arcQuarters(cx, cy, rx, ry, cx + rx, cy, 0, 4);
  closeShape({cx + rx, cy});
}

Rect Graphics::bounds() const {
  double left = 0, top = 0, right = 0, bottom = 0;
  bool any = false;
  auto take = [&](double l, double t, double r, double b) {
    if (!any) {
      left = l, top = t, right = r, bottom = b, any = true;
      return;
    }
    left = std::min(left, l), top = std::min(top, t), right = std::max(right, r),
    bottom = std::max(bottom, b);
  };
  for (const auto& path : paths_) {
    Point pen, subpathStart;
    for (const auto& segment : path.segments) {
      Point from = pen;
      if (segment.kind == Kind::Move) subpathStart = segment.to;
      // A close returns to the start of the current subpath, and the next segment is measured from
      // there.
      pen = segment.kind == Kind::Close ? subpathStart : segment.to;
      if (segment.kind == Kind::Move || (!path.fill && segment.lineStyle < 0)) continue;  // nothing drawn
      double l = std::min(from.x, pen.x), r = std::max(from.x, pen.x);
      double t = std::min(from.y, pen.y), b = std::max(from.y, pen.y);
      if (segment.kind == Kind::Curve) {
        // Raises the quadratic to the equal cubic, whose controls lie two thirds of the way from
        // each end to the quadratic's control, so one routine serves both kinds.
        Point c1{from.x + 2.0 / 3 * (segment.control.x - from.x),
                 from.y + 2.0 / 3 * (segment.control.y - from.y)};
        Point c2{pen.x + 2.0 / 3 * (segment.control.x - pen.x),
                 pen.y + 2.0 / 3 * (segment.control.y - pen.y)};
        cubicExtremes(from.x, c1.x, c2.x, pen.x, l, r);
        cubicExtremes(from.y, c1.y, c2.y, pen.y, t, b);
      } else if (segment.kind == Kind::Cubic) {
        cubicExtremes(from.x, segment.control.x, segment.control2.x, pen.x, l, r);
        cubicExtremes(from.y, segment.control.y, segment.control2.y, pen.y, t, b);
      }
      // A stroke lies half on each side: thickness 4 from (0, 0) to (10, 0) gives the box from
      // (-2, -2) to (12, 2).
      double half = segment.lineStyle >= 0 ? lineStyles_[segment.lineStyle].thickness / 2 : 0;
      take(l - half, t - half, r + half, b + half);
    }
  }
  return any ? Rect::fromEdges(left, top, right, bottom) : Rect{};
}

bool Graphics::hitTest(Point p) const {
  if (!bounds().inflated(1, 1).contains(p)) return false;  // the cheap answer for most of the screen
  cairo_t* cr = hitContext();
  cairo_identity_matrix(cr);
  for (const auto& path : paths_) {
    if (path.fill) {
      PathTracer::traceFill(cr, path);
      // With even-odd, a point in the hole of a ring misses the fill, but the strokes tested below
      // may still be hit there.
      cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
      if (cairo_in_fill(cr, p.x, p.y)) return true;
    }
    for (const auto& run : PathTracer::strokeRuns(path)) {
      PathTracer::traceRun(cr, path, run);
      PathTracer::applyLineStyle(cr, lineStyles_[run.lineStyle]);
      if (cairo_in_stroke(cr, p.x, p.y)) return true;
    }
  }
  cairo_new_path(cr);
  return false;
}

std::vector<std::shared_ptr<BitmapData>> Graphics::bitmaps() const {
  std::vector<std::shared_ptr<BitmapData>> result;
  // A bitmap used by two fills is listed twice. Entries are not null, as beginBitmapFill refuses a
  // fill without a bitmap.
  for (const auto& path : paths_)
    if (path.fill)
      if (auto* fill = std::get_if<BitmapFill>(&*path.fill)) result.push_back(fill->bitmap);
  return result;
}

}  // namespace qv
