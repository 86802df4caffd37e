#pragma once

#include "platform/display/Point.h"
#include "platform/display/Rect.h"

namespace qv {

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty (y down).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  // Degrees, clockwise on screen.
  static Matrix rotation(double degrees);
  // The placement of a gradient's unit box (-1..1 on both axes) over a w x h box at (tx, ty),
  // turned by the given degrees about the box centre.
  static Matrix gradientBox(double width, double height, double rotationDegrees = 0, double tx = 0,
                            double ty = 0);

  // This transform followed by outer.
  Matrix concat(const Matrix& outer) const;
  Matrix inverted() const;  // the identity when not invertible
  bool isInvertible() const;
  bool isIdentity() const { return a == 1 && b == 0 && c == 0 && d == 1 && tx == 0 && ty == 0; }
  // Only scale and translation: axis-aligned rectangles stay axis-aligned.
  bool isAxisAligned() const { return b == 0 && c == 0; }
  bool sameLinearPart(const Matrix& other) const;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Point applyVector(Point p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }
  // The bounding box of the transformed rectangle.
  Rect apply(const Rect& r) const;

  Matrix translated(double x, double y) const { return concat(translation(x, y)); }
  Matrix scaled(double sx, double sy) const { return concat(scaling(sx, sy)); }
  Matrix rotated(double degrees) const { return concat(rotation(degrees)); }
  double scaleX() const;  // lengths of the transformed unit vectors
  double scaleY() const;

  bool operator==(const Matrix&) const = default;
};

}  // namespace qv
