#pragma once

#include <algorithm>

namespace qv {

// A rectangle of whole device pixels; x and y at the top-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  int right() const { return x + width; }
  int bottom() const { return y + height; }
  long long area() const { return empty() ? 0 : static_cast<long long>(width) * height; }

  PixelRect intersection(const PixelRect& other) const {
    int left = std::max(x, other.x);
    int top = std::max(y, other.y);
    int r = std::min(right(), other.right());
    int b = std::min(bottom(), other.bottom());
    if (r <= left || b <= top) return {};
    return {left, top, r - left, b - top};
  }
  // The smallest rectangle holding both; an empty side does not count.
  PixelRect united(const PixelRect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    int left = std::min(x, other.x);
    int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
  }
  bool operator==(const PixelRect&) const = default;
};

}  // namespace qv
