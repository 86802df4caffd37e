#pragma once

#include <cstdint>

namespace qv {

// A read-only view of 32-bit premultiplied ARGB pixels as cairo's image surfaces hold them: one
// native-endian word per pixel, 0xAARRGGBB, rows stride bytes apart, top row first.
struct BitmapView {
  const std::uint8_t* data = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  bool empty() const { return !data || width <= 0 || height <= 0; }
  // Rows of whole 32-bit words, each at least a row of pixels long.
  bool wellFormed() const { return !empty() && stride >= width * 4 && stride % 4 == 0; }
  std::uint32_t pixel(int x, int y) const {
    return reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
  }
};

}  // namespace qv
