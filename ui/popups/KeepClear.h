#pragma once

#include <optional>
#include <vector>

#include "platform/display/Rect.h"

namespace qv {

// The placement rule for a popup that must cover nothing of a rectangle: moved the least way out
// of it (to its left, right, top or bottom), still inside the usable area. Nothing when no side
// has the room (the caller then tries a smaller rectangle, or leaves the popup where it was).
class KeepClear {
 public:
  KeepClear() = delete;

  static constexpr double kGap = 6;

  // Where the popup's top-left corner goes.
  static std::optional<Point> place(const Rect& popup, const Rect& clearOf, const Rect& area);
  // The nearest place that covers none of the rectangles at once (the popup beside one of them,
  // or against an edge of the area); nothing when the area has no such place. Given the point its
  // tail aims at, a place whose tail crosses none of the rectangles (but the one it aims into) wins
  // over a nearer one whose tail would run across them.
  static std::optional<Point> placeAmong(const Rect& popup, const std::vector<Rect>& clearOf,
                                         const Rect& area, std::optional<Point> tailTo = std::nullopt);
  // Whether the line from a to b passes through the rectangle.
  static bool crosses(Point a, Point b, const Rect& rect);
};

}  // namespace qv
