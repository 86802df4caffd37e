#pragma once

#include <cstdint>

namespace qv {

// Per-channel multipliers and offsets (offsets in 0..255 units) applied to unpremultiplied colours:
// channel' = clamp(channel * multiplier + offset).
struct ColorTransform {
  double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
  double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

  // A flat RGB colour that keeps the alpha (multipliers 0, offsets the colour's channels).
  static ColorTransform solidColor(std::uint32_t rgb);
  // Tints toward an RGB colour by an amount from 0 (unchanged) to 1 (the flat colour).
  static ColorTransform tint(std::uint32_t rgb, double amount);

  // This transform applied first, then outer.
  ColorTransform concat(const ColorTransform& outer) const;
  bool isIdentity() const;
  // Only the alpha multiplier differs from the identity.
  bool onlyAlpha() const;
  // An unpremultiplied 0xAARRGGBB colour through the transform.
  std::uint32_t apply(std::uint32_t argb) const;
  bool operator==(const ColorTransform&) const = default;
};

}  // namespace qv
