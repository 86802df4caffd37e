#include "platform/gfx3d/Dxt1Encoder.h"

#include <algorithm>
#include <array>

namespace qv {

namespace {

using Rgb = std::array<int, 3>;

Rgb channels(std::uint32_t argb) {
  return {static_cast<int>(argb >> 16 & 0xFF), static_cast<int>(argb >> 8 & 0xFF),
          static_cast<int>(argb & 0xFF)};
}

std::uint16_t pack(const Rgb& c) {
  return static_cast<std::uint16_t>((c[0] * 31 + 127) / 255 << 11 | (c[1] * 63 + 127) / 255 << 5 |
                                    (c[2] * 31 + 127) / 255);
}

// The two ends of the block's spread: the widest channel decides the direction, and each other
// channel runs with it or against it as its covariance with that one says.
std::pair<Rgb, Rgb> ends(const std::array<Rgb, 16>& block) {
  Rgb low{255, 255, 255}, high{0, 0, 0}, sum{0, 0, 0};
  for (const Rgb& c : block)
    for (int i = 0; i < 3; ++i) {
      low[i] = std::min(low[i], c[i]);
      high[i] = std::max(high[i], c[i]);
      sum[i] += c[i];
    }
  int widest = 0;
  for (int i = 1; i < 3; ++i)
    if (high[i] - low[i] > high[widest] - low[widest]) widest = i;
  Rgb first = high, second = low;
  for (int i = 0; i < 3; ++i) {
    if (i == widest) continue;
    long covariance = 0;
    for (const Rgb& c : block) covariance += long(c[i] * 16 - sum[i]) * (c[widest] * 16 - sum[widest]);
    if (covariance < 0) std::swap(first[i], second[i]);
  }
  // Pulled in by a sixteenth of the spread, so the palette's inner colours sit where pixels are.
  for (int i = 0; i < 3; ++i) {
    const int inset = (first[i] - second[i]) / 16;
    first[i] -= inset;
    second[i] += inset;
  }
  return {first, second};
}

void putBlock(const std::array<Rgb, 16>& block, std::uint8_t* out) {
  auto [first, second] = ends(block);
  std::uint16_t a = pack(first), b = pack(second);
  // The larger word first selects the four-colour mode; equal words give one colour throughout.
  if (a < b) std::swap(a, b);
  const Rgb high = channels(Dxt1Encoder::expand(a)), low = channels(Dxt1Encoder::expand(b));
  // The palette's four colours lie evenly on the line between its ends: each pixel takes the
  // nearest along it.
  std::uint32_t indices = 0;
  int axis[3], length = 0;
  for (int i = 0; i < 3; ++i) {
    axis[i] = high[i] - low[i];
    length += axis[i] * axis[i];
  }
  // From the low end (0) to the high one (3), the palette's index of each third.
  constexpr std::uint32_t kIndexAt[4] = {1, 3, 2, 0};
  for (int p = 0; p < 16 && length > 0; ++p) {
    int along = 0;
    for (int i = 0; i < 3; ++i) along += (block[p][i] - low[i]) * axis[i];
    const int third = std::clamp((6 * along + length) / (2 * length), 0, 3);
    indices |= kIndexAt[third] << (2 * p);
  }
  out[0] = static_cast<std::uint8_t>(a);
  out[1] = static_cast<std::uint8_t>(a >> 8);
  out[2] = static_cast<std::uint8_t>(b);
  out[3] = static_cast<std::uint8_t>(b >> 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(indices >> (8 * i));
}

}  // namespace

bool Dxt1Encoder::opaque(const BitmapView& bitmap) {
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x)
      if (bitmap.pixel(x, y) >> 24 != 0xFF) return false;
  return true;
}

std::uint32_t Dxt1Encoder::expand(std::uint16_t packed) {
  const std::uint32_t r = packed >> 11 & 31, g = packed >> 5 & 63, b = packed & 31;
  return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}

std::vector<std::uint8_t> Dxt1Encoder::encode(const BitmapView& bitmap) {
  const int across = bitmap.width / 4, down = bitmap.height / 4;
  std::vector<std::uint8_t> blocks(static_cast<std::size_t>(across) * down * 8);
  std::array<Rgb, 16> block;
  std::uint8_t* out = blocks.data();
  for (int by = 0; by < down; ++by)
    for (int bx = 0; bx < across; ++bx, out += 8) {
      for (int p = 0; p < 16; ++p) block[p] = channels(bitmap.pixel(bx * 4 + p % 4, by * 4 + p / 4));
      putBlock(block, out);
    }
  return blocks;
}

}  // namespace qv
