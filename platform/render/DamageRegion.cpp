/*
 * Collects rectangles to redraw, rounded out to whole pixels and cut to the bounds. Each addition
 * that isn't already covered is followed by merging until no pair is worth joining.
 */
#include "platform/render/DamageRegion.h"

namespace qv {

namespace {
// Two areas are drawn as one when that costs little more than drawing both.
bool worthMerging(const Rect& a, const Rect& b) {
  if (a.inflated(8, 8).intersects(b)) return true;
  // Two 100 by 100 squares 20 apart unite to 22000, within 1.25 times 20000, and merge; 60 apart
  // they unite to 26000 and stay separate.
  return a.united(b).area() <= (a.area() + b.area()) * 1.25;
}
}  // namespace

void DamageRegion::add(const Rect& rect) {
  Rect area = rect.roundedOut().intersection(bounds_);
  if (area.isEmpty()) return;
  for (const Rect& existing : rects_)
    if (existing.intersection(area) == area) return;  // already covered
  rects_.push_back(area);
  mergeAll();
}

void DamageRegion::mergeAll() {
  bool merged = true;
  // The search restarts after each merge, because the grown rectangle may now reach one it was
  // compared with before.
  while (merged) {
    merged = false;
    for (std::size_t i = 0; i < rects_.size() && !merged; ++i)
      for (std::size_t j = i + 1; j < rects_.size() && !merged; ++j)
        if (worthMerging(rects_[i], rects_[j])) {
          rects_[i] = rects_[i].united(rects_[j]);
          rects_.erase(rects_.begin() + j);
          merged = true;
        }
  }
  if (int(rects_.size()) > kMaxRects) {
    Rect all;
    for (const Rect& r : rects_) all = all.united(r);
    rects_ = {all};
  }
}

double DamageRegion::area() const {
  double total = 0;
  // Overlapping rectangles have been merged by now, so no area is counted twice.
  for (const Rect& r : rects_) total += r.area();
  return total;
}

}  // namespace qv
