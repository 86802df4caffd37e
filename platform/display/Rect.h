#pragma once

#include "platform/display/Point.h"

namespace qv {

// An axis-aligned rectangle. An empty rectangle (no width or no height) adds nothing to a union.
struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return !(width > 0) || !(height > 0); }
  double area() const { return isEmpty() ? 0 : width * height; }
  bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
  bool contains(Point p) const { return contains(p.x, p.y); }
  bool intersects(const Rect& other) const;
  Rect intersection(const Rect& other) const;
  // The smallest rectangle holding both; an empty side is ignored.
  Rect united(const Rect& other) const;
  Rect inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
  Rect offset(double dx, double dy) const { return {x + dx, y + dy, width, height}; }
  // The smallest rectangle on whole units holding this one.
  Rect roundedOut() const;
  bool operator==(const Rect&) const = default;

  static Rect fromEdges(double left, double top, double right, double bottom) {
    return {left, top, right - left, bottom - top};
  }
};

}  // namespace qv
