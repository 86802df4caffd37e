/*
 * Checks colour transforms, which scale each channel and then add an offset, both when built as a
 * tint and when chained.
 */
#include "platform/display/ColorTransform.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ColorTransform, TintTowardAColour) {
  // A tint of 0.3 keeps 0.7 of each colour channel and adds 0.3 of the target's, so red gains 255
  // * 0.3 = 76.5.
  ColorTransform tint = ColorTransform::tint(0xFF0000, 0.3);
  EXPECT_DOUBLE_EQ(tint.redMultiplier, 0.7);
  EXPECT_DOUBLE_EQ(tint.blueMultiplier, 0.7);
  EXPECT_DOUBLE_EQ(tint.alphaMultiplier, 1);
  EXPECT_DOUBLE_EQ(tint.redOffset, 76.5);
  EXPECT_DOUBLE_EQ(tint.greenOffset, 0);
  EXPECT_EQ(ColorTransform::tint(0x00FF00, 1).apply(0x80123456), 0x8000FF00u)
      << "a full tint keeps the alpha";
  EXPECT_TRUE(ColorTransform::tint(0xFF0000, 0).isIdentity());
}

TEST(ColorTransform, ConcatAppliesTheInnerFirstAndClamps) {
  ColorTransform inner{.redMultiplier = 0.5, .redOffset = 100};
  ColorTransform outer{.redMultiplier = 2, .alphaMultiplier = 0.5, .redOffset = -10};
  std::uint32_t colour = 0xFFC80000;  // red 200
  // The inner step leaves red at 200, within range, so two separate steps lose nothing to clamping
  // and must match the joined one.
  EXPECT_EQ(inner.concat(outer).apply(colour), outer.apply(inner.apply(colour)));
  EXPECT_EQ(inner.concat(outer).apply(colour) >> 16 & 0xFF, 255u) << "(200 * 0.5 + 100) * 2 - 10 clamps";
  EXPECT_TRUE((ColorTransform{.alphaMultiplier = 0.3}).onlyAlpha());
  EXPECT_FALSE(inner.onlyAlpha());
}

}  // namespace
}  // namespace qv
