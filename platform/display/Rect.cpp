#include "platform/display/Rect.h"

#include <algorithm>
#include <cmath>

namespace qv {

bool Rect::intersects(const Rect& other) const {
  return !isEmpty() && !other.isEmpty() && x < other.right() && other.x < right() && y < other.bottom() &&
         other.y < bottom();
}

Rect Rect::intersection(const Rect& other) const {
  if (!intersects(other)) return {};
  return fromEdges(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(bottom(), other.bottom()));
}

Rect Rect::united(const Rect& other) const {
  if (other.isEmpty()) return *this;
  if (isEmpty()) return other;
  return fromEdges(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Rect::roundedOut() const {
  if (isEmpty()) return {};
  return fromEdges(std::floor(x), std::floor(y), std::ceil(right()), std::ceil(bottom()));
}

}  // namespace qv
