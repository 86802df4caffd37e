/*
 * Computes colour transforms on unpremultiplied channels. Tints are built as multipliers plus
 * offsets, concat folds two transforms into one, and apply rounds and clamps only at the end.
 */
#include "platform/display/ColorTransform.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {
std::uint32_t channel(std::uint32_t value, double multiplier, double offset) {
  // A channel of 200 with multiplier 1.5 gives 300 and is held at 255.
  return static_cast<std::uint32_t>(std::clamp(std::lround(value * multiplier + offset), 0L, 255L));
}
}  // namespace

ColorTransform ColorTransform::solidColor(std::uint32_t rgb) {
  return tint(rgb, 1);
}

ColorTransform ColorTransform::tint(std::uint32_t rgb, double amount) {
  ColorTransform t;
  // Half a red tint halves each channel and adds 127.5 to red: white becomes red 255, green 128,
  // blue 128.
  t.redMultiplier = t.greenMultiplier = t.blueMultiplier = 1 - amount;
  t.redOffset = amount * ((rgb >> 16) & 0xFF);
  t.greenOffset = amount * ((rgb >> 8) & 0xFF);
  t.blueOffset = amount * (rgb & 0xFF);
  return t;
}

ColorTransform ColorTransform::concat(const ColorTransform& o) const {
  ColorTransform t;
  t.redMultiplier = redMultiplier * o.redMultiplier;
  t.greenMultiplier = greenMultiplier * o.greenMultiplier;
  t.blueMultiplier = blueMultiplier * o.blueMultiplier;
  t.alphaMultiplier = alphaMultiplier * o.alphaMultiplier;
  // The outer multiplier also scales the inner offset. Nothing is clamped in between, so doubling
  // and then halving keeps 200 at 200.
  t.redOffset = redOffset * o.redMultiplier + o.redOffset;
  t.greenOffset = greenOffset * o.greenMultiplier + o.greenOffset;
  t.blueOffset = blueOffset * o.blueMultiplier + o.blueOffset;
  t.alphaOffset = alphaOffset * o.alphaMultiplier + o.alphaOffset;
  return t;
}

bool ColorTransform::isIdentity() const {
  return onlyAlpha() && alphaMultiplier == 1;
}

// An alpha offset disqualifies too, because a plain paint opacity can express only the multiplier.
bool ColorTransform::onlyAlpha() const {
  return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && redOffset == 0 &&
         greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
}

std::uint32_t ColorTransform::apply(std::uint32_t argb) const {
  return channel(argb >> 24, alphaMultiplier, alphaOffset) << 24 |
         channel((argb >> 16) & 0xFF, redMultiplier, redOffset) << 16 |
         channel((argb >> 8) & 0xFF, greenMultiplier, greenOffset) << 8 |
         channel(argb & 0xFF, blueMultiplier, blueOffset);
}

}  // namespace qv
