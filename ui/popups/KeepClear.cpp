#include "ui/popups/KeepClear.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

std::optional<Point> KeepClear::place(const Rect& popup, const Rect& clearOf, const Rect& area) {
  const Point at{popup.x, popup.y};
  if (clearOf.isEmpty() || !popup.intersects(clearOf)) return at;
  auto clampX = [&](double x) {
    return std::clamp(x, area.left(), std::max(area.left(), area.right() - popup.width));
  };
  auto clampY = [&](double y) {
    return std::clamp(y, area.top(), std::max(area.top(), area.bottom() - popup.height));
  };
  const Point sides[] = {
      {clearOf.left() - kGap - popup.width, clampY(popup.y)},
      {clearOf.right() + kGap, clampY(popup.y)},
      {clampX(popup.x), clearOf.top() - kGap - popup.height},
      {clampX(popup.x), clearOf.bottom() + kGap},
  };
  std::optional<Point> best;
  double shortest = std::numeric_limits<double>::infinity();
  for (const Point& side : sides) {
    const Rect moved{side.x, side.y, popup.width, popup.height};
    const bool inside = moved.left() >= area.left() && moved.top() >= area.top() &&
                        moved.right() <= area.right() && moved.bottom() <= area.bottom();
    if (!inside || moved.intersects(clearOf)) continue;
    const double distance = std::hypot(side.x - at.x, side.y - at.y);
    if (distance < shortest) shortest = distance, best = side;
  }
  return best;
}

std::optional<Point> KeepClear::placeAmong(const Rect& popup, const std::vector<Rect>& clearOf,
                                           const Rect& area) {
  // Every place worth trying has each edge at the area's edge, at its own start, or a gap beside
  // one of the rectangles.
  std::vector<double> xs{popup.x, area.left(), area.right() - popup.width};
  std::vector<double> ys{popup.y, area.top(), area.bottom() - popup.height};
  for (const Rect& clear : clearOf) {
    if (clear.isEmpty()) continue;
    xs.insert(xs.end(), {clear.left() - kGap - popup.width, clear.right() + kGap});
    ys.insert(ys.end(), {clear.top() - kGap - popup.height, clear.bottom() + kGap});
  }
  std::optional<Point> best;
  double shortest = std::numeric_limits<double>::infinity();
  for (double x : xs)
    for (double y : ys) {
      const Rect moved{x, y, popup.width, popup.height};
      if (moved.left() < area.left() || moved.top() < area.top() || moved.right() > area.right() ||
          moved.bottom() > area.bottom())
        continue;
      const bool covers = std::any_of(clearOf.begin(), clearOf.end(), [&](const Rect& clear) {
        return !clear.isEmpty() && moved.intersects(clear);
      });
      const double distance = std::hypot(x - popup.x, y - popup.y);
      if (!covers && distance < shortest) shortest = distance, best = Point{x, y};
    }
  return best;
}

}  // namespace qv
