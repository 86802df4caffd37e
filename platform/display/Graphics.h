#pragma once

#include <functional>
#include <vector>

#include "platform/display/FillStyle.h"
#include "platform/display/Point.h"
#include "platform/display/Rect.h"

namespace qv {

// One piece of a drawing: an outline (segments) with the fill that was active when it was drawn.
struct GraphicsPath {
  enum class Kind { Move, Line, Curve, Cubic, Close };
  struct Segment {
    Kind kind = Kind::Move;
    Point control;   // curves only (quadratic, or the first of a cubic's)
    Point control2;  // cubic only
    Point to;
    int lineStyle = -1;  // index into Graphics::lineStyles(), -1 for no stroke
  };
  std::optional<Fill> fill;
  std::vector<Segment> segments;
};

// The vector drawing of a shape or sprite, as a list of commands in the owner's units. Fills use
// the even-odd rule; an open outline is closed for its fill. Strokes draw over their path's fill.
class Graphics {
 public:
  explicit Graphics(std::function<void()> changed = {}) : changed_(std::move(changed)) {}

  void clear();
  void beginFill(std::uint32_t rgb, double alpha = 1);
  void beginGradientFill(const Gradient& gradient);
  void beginGradientFill(GradientType type, const std::vector<std::uint32_t>& colors,
                         const std::vector<double>& alphas, const std::vector<int>& ratios,
                         const Matrix& matrix = Matrix::gradientBox(100, 100),
                         SpreadMethod spread = SpreadMethod::Pad, double focalPointRatio = 0);
  void beginBitmapFill(const BitmapFill& fill);
  void endFill();
  void lineStyle(const LineStyle& style);
  void lineStyle(double thickness, std::uint32_t rgb = 0, double alpha = 1);
  void noLineStyle();
  // Paints the current line style with a gradient from here on.
  void lineGradientStyle(const Gradient& gradient);

  void moveTo(double x, double y);
  void lineTo(double x, double y);
  // A quadratic curve through the control point.
  void curveTo(double controlX, double controlY, double x, double y);
  // A cubic curve through two control points.
  void cubicCurveTo(double control1X, double control1Y, double control2X, double control2Y, double x,
                    double y);
  void drawRect(double x, double y, double width, double height);
  // Corners are quarter ellipses of ellipseWidth x ellipseHeight (ellipseHeight < 0: same as width).
  void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                     double ellipseHeight = -1);
  void drawCircle(double x, double y, double radius);
  void drawEllipse(double x, double y, double width, double height);

  bool empty() const { return paths_.empty(); }
  // A few straight-edged outlines in plain colours without strokes (a backdrop, a hit area): as
  // quick to paint again as a bitmap of them is to copy, and worth no memory for one.
  bool paintsCheaply() const;
  const std::vector<GraphicsPath>& paths() const { return paths_; }
  const std::vector<LineStyle>& lineStyles() const { return lineStyles_; }
  // Every filled area and stroke, strokes at their full width.
  Rect bounds() const;
  // A point on a fill or a stroke (fully transparent ones included).
  bool hitTest(Point p) const;
  // Any bitmap a fill of this drawing paints with.
  std::vector<std::shared_ptr<BitmapData>> bitmaps() const;

 private:
  GraphicsPath& currentPath();
  void startPath(std::optional<Fill> fill);
  void append(GraphicsPath::Kind kind, Point to, Point control = {}, Point control2 = {});
  void arcQuarters(double cx, double cy, double rx, double ry, double startX, double startY, int fromQuarter,
                   int quarters);
  void closeShape(Point start);
  void changed();

  std::vector<GraphicsPath> paths_;
  std::vector<LineStyle> lineStyles_;
  int currentLine_ = -1;
  bool filling_ = false;
  Point pen_;
  std::function<void()> changed_;
};

}  // namespace qv
