/*
 * Encodes small pictures to DXT1 and decodes them with a decoder written here, so the encoder is
 * judged by the colours that come back and not by its exact bytes. Each colour case paints an 8 by
 * 8 picture, checks that it is opaque, encodes it and compares every pixel within a tolerance.
 */
#include "platform/gfx3d/Dxt1Encoder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace qv {
namespace {

// What a DXT1 decoder shows at (x, y) of an 8-byte-block picture `across` blocks wide.
std::uint32_t decoded(const std::vector<std::uint8_t>& blocks, int across, int x, int y) {
  // Blocks lie row by row, each 4 by 4 pixels in 8 bytes: with across = 2, pixel (5, 6) is in
  // block 1 * 2 + 1 = 3, which starts at byte 24.
  const std::uint8_t* block = blocks.data() + (static_cast<std::size_t>(y / 4) * across + x / 4) * 8;
  const auto a = static_cast<std::uint16_t>(block[0] | block[1] << 8);
  const auto b = static_cast<std::uint16_t>(block[2] | block[3] << 8);
  const std::uint32_t bits = block[4] | block[5] << 8 | block[6] << 16 | std::uint32_t{block[7]} << 24;
  // Each pixel has two bits, the lowest first: (5, 6) is column 1, row 2 of its block, so the
  // shift is 2 * (2 * 4 + 1) = 18.
  const int index = bits >> (2 * ((y % 4) * 4 + x % 4)) & 3;
  const std::uint32_t ends[2] = {Dxt1Encoder::expand(a), Dxt1Encoder::expand(b)};
  if (index < 2) return ends[index];
  if (a <= b) return 0;  // three-colour blocks: the encoder gives them no index past 1
  std::uint32_t out = 0;
  for (int shift : {16, 8, 0}) {
    const int p = ends[0] >> shift & 0xFF, q = ends[1] >> shift & 0xFF;
    // Index 2 lies a third of the way from the first end to the second, index 3 two thirds: ends
    // 255 and 0 give 170 and 85.
    const int value = index == 2 ? (2 * p + q) / 3 : (p + 2 * q) / 3;
    out |= static_cast<std::uint32_t>(value) << shift;
  }
  return out;
}

int worstChannelError(std::uint32_t want, std::uint32_t got) {
  int worst = 0;
  for (int shift : {16, 8, 0})
    worst = std::max(worst, std::abs(int(want >> shift & 0xFF) - int(got >> shift & 0xFF)));
  return worst;
}

TEST(Dxt1EncoderTest, EachPixelComesBackCloseToItsColour) {
  struct Case {
    const char* what;
    std::function<std::uint32_t(int x, int y)> colour;
    int tolerance;  // per channel, of 255
  };
  const Case cases[] = {
      {"one colour", [](int, int) { return 0x336699u; }, 4},
      {"two colours split", [](int x, int) { return x < 4 ? 0xE01010u : 0x1010E0u; }, 4},
      // Red rising while green falls: ends taken from each channel's own minimum and maximum
      // would miss every pixel but the corners.
      {"channels running against each other",
       [](int x, int y) {
         // t takes the values 0, 85, 170 and 255, so the colours lie evenly on one line, which two
         // ends and two blends can match.
         const int t = (x + y) % 4 * 85;
         return static_cast<std::uint32_t>(t << 16 | (255 - t) << 8 | 0x40);
       },
       24},
      {"a grey ramp", [](int x, int) { return 0x010101u * static_cast<std::uint32_t>(x * 255 / 7); }, 24},
  };
  constexpr int kSide = 8;
  for (const auto& c : cases) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) pixels.push_back(0xFF000000u | c.colour(x, y));
    const BitmapView view{reinterpret_cast<const std::uint8_t*>(pixels.data()), kSide, kSide, kSide * 4};
    ASSERT_TRUE(Dxt1Encoder::opaque(view)) << c.what;
    const auto blocks = Dxt1Encoder::encode(view);
    ASSERT_EQ(blocks.size(), 4u * 8) << c.what;
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        EXPECT_LE(worstChannelError(c.colour(x, y), decoded(blocks, 2, x, y)), c.tolerance)
            << c.what << " at " << x << "," << y;
  }
}

TEST(Dxt1EncoderTest, APictureWithAnyAlphaLeftIsNotOpaque) {
  std::vector<std::uint32_t> pixels(16, 0xFF808080u);
  const BitmapView view{reinterpret_cast<const std::uint8_t*>(pixels.data()), 4, 4, 16};
  EXPECT_TRUE(Dxt1Encoder::opaque(view));
  // Alpha one step below full, in the last pixel alone, must be noticed: the check covers the
  // whole picture and has no tolerance.
  pixels[15] = 0xFE808080u;
  EXPECT_FALSE(Dxt1Encoder::opaque(view));
}

}  // namespace
}  // namespace qv
