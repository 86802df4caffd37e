/*
 * Finds where to move a popup so that it covers nothing of one rectangle, or of several at once,
 * within a given area. Both searches try a small fixed set of corners, drop those that leave the
 * area or still overlap, and keep the one nearest the popup's present corner. With several
 * rectangles, a tail that crosses none of them counts before distance. Nothing is stored between
 * calls, and the rectangles passed in must share one coordinate space.
 */
#include "ui/popups/KeepClear.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {

std::optional<Point> KeepClear::place(const Rect& popup, const Rect& clearOf, const Rect& area) {
  const Point at{popup.x, popup.y};
  // A popup that is already clear comes back unmoved, even if it stands partly outside the area;
  // the area is tested for the four moves below.
  if (clearOf.isEmpty() || !popup.intersects(clearOf)) return at;
  auto clampX = [&](double x) {
    // The inner max keeps clamp's upper bound from falling below its lower one, which would be
    // undefined. A popup 800 wide in an area from 25 to 775 gets 25 instead of -25, and then fails
    // the inside test.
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
    // The comparison is strict, so equal distances go to the earlier side: left, right, top,
    // bottom.
    if (distance < shortest) shortest = distance, best = side;
  }
  return best;
}

std::optional<Point> KeepClear::placeAmong(const Rect& popup, const std::vector<Rect>& clearOf,
                                           const Rect& area, std::optional<Point> tailTo) {
  // Every place worth trying has each edge at the area's edge, at its own start, or a gap beside
  // one of the rectangles.
  std::vector<double> xs{popup.x, area.left(), area.right() - popup.width};
  std::vector<double> ys{popup.y, area.top(), area.bottom() - popup.height};
  for (const Rect& clear : clearOf) {
    if (clear.isEmpty()) continue;
    xs.insert(xs.end(), {clear.left() - kGap - popup.width, clear.right() + kGap});
    ys.insert(ys.end(), {clear.top() - kGap - popup.height, clear.bottom() + kGap});
  }
  auto tailCrosses = [&](const Rect& moved) {
    if (!tailTo) return false;
    const Point centre{moved.x + moved.width / 2, moved.y + moved.height / 2};
    return std::any_of(clearOf.begin(), clearOf.end(), [&](const Rect& clear) {
      // A rectangle that holds the aimed point is left out, since a tail pointing into it has to
      // cross its edge.
      return !clear.isEmpty() && !clear.contains(*tailTo) && crosses(centre, *tailTo, clear);
    });
  };
  std::optional<Point> best;
  // Starting at true lets the first place with a clear tail win whatever its distance. From then
  // on a crossing place fails both halves of the test below: a clear one at 80 replaces a crossing
  // one at 10, never the reverse.
  bool bestCrosses = true;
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
      if (covers) continue;
      const bool across = tailCrosses(moved);
      const double distance = std::hypot(x - popup.x, y - popup.y);
      if ((bestCrosses && !across) || (across == bestCrosses && distance < shortest))
        shortest = distance, best = Point{x, y}, bestCrosses = across;
    }
  return best;
}

bool KeepClear::crosses(Point a, Point b, const Rect& rect) {
  // The line's stretch inside the rectangle, clipped edge by edge; it crosses when one is left.
  double from = 0, to = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  // A point a + t(b - a) is within an edge when t * towards <= room. From (0,0) to (10,0) with a
  // rectangle spanning 4 to 6 across and -1 to 1 down, the left edge raises from to 0.4 and the
  // right edge lowers to to 0.6, so a stretch is left.
  const double towards[] = {-dx, dx, -dy, dy};
  const double room[] = {a.x - rect.left(), rect.right() - a.x, a.y - rect.top(), rect.bottom() - a.y};
  for (int i = 0; i < 4; ++i) {
    // The line runs parallel to this edge: it is either outside it for its whole length or not
    // limited by it. This also avoids dividing by zero.
    if (towards[i] == 0) {
      if (room[i] < 0) return false;
      continue;
    }
    const double t = room[i] / towards[i];
    if (towards[i] < 0)
      from = std::max(from, t);
    else
      to = std::min(to, t);
    if (from > to) return false;
  }
  return true;
}

}  // namespace qv
