#include "platform/display/Matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

Matrix Matrix::rotation(double degrees) {
  double radians = degrees * std::numbers::pi / 180.0;
  double cosine = std::cos(radians), sine = std::sin(radians);
  // Exact quarter turns keep axis-aligned content on whole pixels.
  if (std::fmod(degrees, 90.0) == 0) {
    cosine = std::round(cosine);
    sine = std::round(sine);
  }
  return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::gradientBox(double width, double height, double rotationDegrees, double tx, double ty) {
  return scaling(width / 2, height / 2)
      .concat(rotation(rotationDegrees))
      .translated(tx + width / 2, ty + height / 2);
}

Matrix Matrix::concat(const Matrix& o) const {
  return {a * o.a + b * o.c, a * o.b + b * o.d,          c * o.a + d * o.c,
          c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx, tx * o.b + ty * o.d + o.ty};
}

bool Matrix::isInvertible() const {
  double det = a * d - b * c;
  return std::isfinite(det) && std::abs(det) > 1e-12;
}

Matrix Matrix::inverted() const {
  double det = a * d - b * c;
  if (!isInvertible()) return {};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

bool Matrix::sameLinearPart(const Matrix& o) const {
  constexpr double kEpsilon = 1e-9;
  return std::abs(a - o.a) < kEpsilon && std::abs(b - o.b) < kEpsilon && std::abs(c - o.c) < kEpsilon &&
         std::abs(d - o.d) < kEpsilon;
}

Rect Matrix::apply(const Rect& r) const {
  if (r.isEmpty()) {
    Point p = apply(Point{r.x, r.y});
    return {p.x, p.y, 0, 0};
  }
  Point corners[4] = {apply(Point{r.left(), r.top()}), apply(Point{r.right(), r.top()}),
                      apply(Point{r.left(), r.bottom()}), apply(Point{r.right(), r.bottom()})};
  double left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const Point& p : corners) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return Rect::fromEdges(left, top, right, bottom);
}

double Matrix::scaleX() const {
  return std::hypot(a, b);
}
double Matrix::scaleY() const {
  return std::hypot(c, d);
}

}  // namespace qv
