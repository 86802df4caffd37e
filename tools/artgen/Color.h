/*
 * Holds colours as red, green, blue and alpha parts from 0 to 1 and derives new ones from them,
 * along with the shared palette. The helpers return new values and leave their source unchanged.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace qv::artgen {

struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  // Each byte is divided by 255, so in 0xd4a940 the red part 0xd4 becomes 212 / 255, about 0.83.
  static constexpr Color hex(std::uint32_t rgb, double alpha = 1) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  Color withAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Blends alpha too; t is not clamped, so keep it between 0 and 1.
  Color mix(const Color& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t, a + (other.a - a) * t};
  }
  // The black carries this colour's own alpha, so darkening keeps the transparency.
  Color darker(double t) const { return mix(Color{0, 0, 0, a}, t); }
  Color lighter(double t) const { return mix(Color{1, 1, 1, a}, t); }
};

// The look: dark charcoal and walnut grounds, parchment, gold and bronze trim, red for danger,
// green for healing, blue for magic.
namespace palette {
constexpr Color charcoal = Color::hex(0x1c1a1d);
constexpr Color walnut = Color::hex(0x3b2a1e);
constexpr Color walnutDark = Color::hex(0x24180f);
constexpr Color parchment = Color::hex(0xe8d9b5);
constexpr Color parchmentDark = Color::hex(0xc9b48a);
constexpr Color gold = Color::hex(0xd4a940);
constexpr Color goldLight = Color::hex(0xf3d98a);
constexpr Color goldDark = Color::hex(0x8a6a1f);
constexpr Color bronze = Color::hex(0xa8703a);
constexpr Color iron = Color::hex(0x8c9096);
constexpr Color ironDark = Color::hex(0x3f4348);
constexpr Color danger = Color::hex(0xa8241e);
constexpr Color heal = Color::hex(0x3f9b4a);
constexpr Color magic = Color::hex(0x3f7fd0);
constexpr Color ink = Color::hex(0x120d0a);
}  // namespace palette

}  // namespace qv::artgen
