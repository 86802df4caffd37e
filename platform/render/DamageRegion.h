#pragma once

#include <vector>

#include "platform/display/Rect.h"

namespace qv {

// The areas of a picture to redraw, kept as a few whole-pixel rectangles: overlapping or close
// ones merge, and past a handful they merge into their bounding box.
class DamageRegion {
 public:
  static constexpr int kMaxRects = 8;

  explicit DamageRegion(Rect bounds = {}) : bounds_(bounds) {}
  void setBounds(const Rect& bounds) { bounds_ = bounds; }
  void add(const Rect& rect);
  void clear() { rects_.clear(); }
  bool empty() const { return rects_.empty(); }
  const std::vector<Rect>& rects() const { return rects_; }
  double area() const;

 private:
  void mergeAll();

  Rect bounds_;
  std::vector<Rect> rects_;
};

}  // namespace qv
