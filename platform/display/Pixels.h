#pragma once

#include <cstdint>

namespace qv::pixels {

// 0xAARRGGBB unpremultiplied to cairo's premultiplied form and back.
inline std::uint32_t premultiply(std::uint32_t argb) {
  std::uint32_t a = argb >> 24;
  if (a == 255) return argb;
  if (a == 0) return 0;
  auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
  return a << 24 | scale((argb >> 16) & 0xFF) << 16 | scale((argb >> 8) & 0xFF) << 8 | scale(argb & 0xFF);
}

inline std::uint32_t unpremultiply(std::uint32_t pixel) {
  std::uint32_t a = pixel >> 24;
  if (a == 255 || a == 0) return pixel;
  auto scale = [a](std::uint32_t c) {
    std::uint32_t v = (c * 255 + a / 2) / a;
    return v > 255 ? 255u : v;
  };
  return a << 24 | scale((pixel >> 16) & 0xFF) << 16 | scale((pixel >> 8) & 0xFF) << 8 | scale(pixel & 0xFF);
}

}  // namespace qv::pixels
