/*
 * Checks the bitmap helpers by drawing small two-coloured pictures and reading single pixels back.
 * Tables of cases pin down the size rules for scaling, texture squares and box fitting, while
 * pixel checks show where each part of a picture lands after a flip, turn or crop. Background
 * matters throughout: flip and crop lay the picture over opaque white, rotate leaves black, and
 * cropBitmapData keeps transparency. Most calls hand back a new bitmap, and several tests look at
 * the source again to see that it was left alone.
 */
#include "core/util/BitmapUtil.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"

namespace qv {
namespace {

// The colours are 32-bit values with alpha in the top byte, so FF there means opaque, and a pixel
// of 0 is fully transparent.
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;

// Left half red, right half blue.
BitmapDataPtr halves(int width, int height) {
  auto picture = BitmapData::create(width, height, true, kRed);
  // The blue part starts at width / 2.0, so an even width puts the border between two pixels and
  // leaves none of them mixed.
  picture->fillRect({width / 2.0, 0, width / 2.0, double(height)}, kBlue);
  return picture;
}

TEST(BitmapUtilTest, ScalingKeepsAtLeastOnePixelAndTakesTheFactorsSize) {
  auto source = BitmapData::create(100, 50);
  // The sign of the factor is dropped: -0.5 turns 100 x 50 into 50 x 25. A side that would fall
  // below one pixel is raised to 1, as with 0.004, where 100 x 50 would give 0.4 x 0.2.
  struct Case {
    double factor;
    int width, height;
  } cases[] = {{0.004, 1, 1}, {-0.5, 50, 25}, {1, 100, 50}, {2.5, 250, 125}, {0, 1, 1}};
  for (auto c : cases) {
    auto scaled = BitmapUtil::scaleBitmapData(*source, c.factor);
    ASSERT_TRUE(scaled) << c.factor;
    EXPECT_EQ(scaled->width(), c.width) << c.factor;
    EXPECT_EQ(scaled->height(), c.height) << c.factor;
  }
  // A factor that yields no usable size gives a null result instead of a bitmap, so callers have
  // to test for it.
  EXPECT_FALSE(BitmapUtil::scaleBitmapData(*source, NAN));
  EXPECT_FALSE(BitmapUtil::scaleBitmapData(*source, 1e12));
}

TEST(BitmapUtilTest, ScalingCopiesPixelsWithoutSmoothingAndLeavesTheSource) {
  auto source = halves(2, 1);
  auto scaled = BitmapUtil::scaleBitmapData(*source, 2);
  ASSERT_EQ(scaled->width(), 4);
  // Factor 2 makes a 2 x 2 block of each source pixel: columns 0 and 1 come from source column 0,
  // columns 2 and 3 from source column 1.
  EXPECT_EQ(scaled->getPixel32(0, 1), kRed);
  EXPECT_EQ(scaled->getPixel32(1, 0), kRed);  // no blend with the blue neighbour
  EXPECT_EQ(scaled->getPixel32(2, 0), kBlue);
  EXPECT_EQ(scaled->getPixel32(3, 1), kBlue);
  EXPECT_EQ(source->width(), 2);
  EXPECT_EQ(source->getPixel32(1, 0), kBlue);
}

TEST(BitmapUtilTest, TextureBitmapsAreSquarePowersOfTwoUpTo2048) {
  // The longer scaled side is rounded up to a power of two and capped at 2048. For example, 300 x
  // 220 by 0.2 is 60 x 44, which needs 64; 3000 would need 4096 and stops at 2048; 64 by 0.005 is
  // 0.32 and ends at 1.
  struct Case {
    int width, height;
    double factor;
    int side;
  } cases[] = {{3000, 1000, 1, 2048}, {512, 256, 1, 512},  {256, 256, 0.5, 128},
               {100, 60, 1, 128},     {300, 220, 0.2, 64}, {64, 64, 0.005, 1}};
  for (auto c : cases) {
    auto source = BitmapData::create(c.width, c.height);
    auto square = BitmapUtil::scaleBitmapDataTexture(*source, c.factor);
    ASSERT_TRUE(square) << c.width << "x" << c.height;
    EXPECT_EQ(square->width(), c.side) << c.width << "x" << c.height << " by " << c.factor;
    EXPECT_EQ(square->height(), c.side) << c.width << "x" << c.height << " by " << c.factor;
  }
}

TEST(BitmapUtilTest, TextureBitmapsStretchThePictureOverTheWholeSquare) {
  // 512 x 256: top half red, bottom half blue; in the square each half is 256 rows high.
  auto source = BitmapData::create(512, 256, true, kRed);
  source->fillRect({0, 128, 512, 128}, kBlue);
  auto square = BitmapUtil::scaleBitmapDataTexture(*source, 1);
  ASSERT_EQ(square->width(), 512);
  EXPECT_EQ(square->getPixel32(10, 0), kRed);
  // Rows 250 and 262 lie six rows from the seam at 256, so the checks do not depend on how the
  // seam itself is blended.
  EXPECT_EQ(square->getPixel32(500, 250), kRed);
  EXPECT_EQ(square->getPixel32(10, 262), kBlue);
  EXPECT_EQ(square->getPixel32(511, 511), kBlue);
  EXPECT_EQ(square->getPixel32(0, 511) >> 24, 0xFFu);  // the edges stay opaque
}

TEST(BitmapUtilTest, FitCoversAndFitInsideContainsTheBox) {
  using Box = BitmapUtil::Box;
  // fit takes the larger of the two side ratios and fitInside the smaller. For 400 x 200 in a 100
  // x 100 box the ratios are 0.25 and 0.5, giving 200 x 100 and 100 x 50.
  struct Case {
    Box object;
    double boxWidth, boxHeight;
    Box fit, inside;
  } cases[] = {
      {{400, 200}, 100, 100, {200, 100}, {100, 50}},
      {{200, 400}, 100, 100, {100, 200}, {50, 100}},
      {{160, 90}, 1280, 720, {1280, 720}, {1280, 720}},
      {{100, 100}, 300, 150, {300, 300}, {150, 150}},
      {{0, 50}, 100, 100, {0, 50}, {0, 50}},  // nothing to scale: left alone
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BitmapUtil::fit(c.object, c.boxWidth, c.boxHeight), c.fit)
        << c.object.width << "x" << c.object.height;
    EXPECT_EQ(BitmapUtil::fitInside(c.object, c.boxWidth, c.boxHeight), c.inside)
        << c.object.width << "x" << c.object.height;
  }
}

TEST(BitmapUtilTest, FitResizesADisplayObjectAndReturnsIt) {
  auto shape = Shape::create();
  shape->graphics().beginFill(0x336699);
  shape->graphics().drawRect(0, 0, 400, 200);
  DisplayObject& fitted = BitmapUtil::fit(*shape, 100, 100);
  EXPECT_EQ(&fitted, shape.get());
  EXPECT_DOUBLE_EQ(shape->width(), 200);
  EXPECT_DOUBLE_EQ(shape->height(), 100);
  // This starts from the 200 x 100 left by fit, not from the drawn size: the smaller ratio is 0.5,
  // hence 100 x 50.
  BitmapUtil::fitInside(*shape, 100, 100);
  EXPECT_DOUBLE_EQ(shape->width(), 100);
  EXPECT_DOUBLE_EQ(shape->height(), 50);
}

TEST(BitmapUtilTest, FlipWithoutFlagsIsTheSamePictureAndMirrorsOverWhite) {
  auto source = halves(4, 2);
  source->setPixel32(0, 0, 0);  // a transparent corner
  // This compares pointers: with both flags off the very same bitmap comes back, so a caller that
  // changes the result changes the source too.
  EXPECT_EQ(BitmapUtil::flip(false, false, source), source);

  // The second flag swaps left and right, the first top and bottom. Here x becomes 3 - x, so pixel
  // (0, 1) shows the source's blue (3, 1).
  auto mirrored = BitmapUtil::flip(false, true, source);
  ASSERT_NE(mirrored, source);
  EXPECT_EQ(mirrored->getPixel32(0, 1), kBlue);
  EXPECT_EQ(mirrored->getPixel32(3, 1), kRed);
  EXPECT_EQ(mirrored->getPixel32(3, 0), kWhite);  // the transparent corner shows the white below

  auto upsideDown = BitmapUtil::flip(true, false, source);
  EXPECT_EQ(upsideDown->getPixel32(0, 1), kWhite);
  EXPECT_EQ(upsideDown->getPixel32(0, 0), kRed);
  EXPECT_EQ(upsideDown->getPixel32(3, 0), kBlue);
  // The corner is still transparent, so the white went into the new bitmap and not into the
  // source.
  EXPECT_EQ(source->getPixel32(0, 0), 0u);
}

TEST(BitmapUtilTest, RotateSwapsTheSidesAndTurnsClockwise) {
  auto source = halves(4, 2);
  auto turned = BitmapUtil::rotate(90, *source);
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->width(), 2);
  EXPECT_EQ(turned->height(), 4);
  EXPECT_FALSE(turned->transparent());
  EXPECT_EQ(turned->getPixel32(0, 0), kRed);  // the left side is now on top
  EXPECT_EQ(turned->getPixel32(1, 1), kRed);
  EXPECT_EQ(turned->getPixel32(0, 3), kBlue);

  auto halfTurn = BitmapUtil::rotate(45, *BitmapData::create(4, 4, true, kRed));
  EXPECT_EQ(halfTurn->getPixel32(0, 0), kBlack);  // corners the turned picture leaves uncovered
}

TEST(BitmapUtilTest, CropShowsWhiteOutsideTheSourceAndCropBitmapDataTransparency) {
  auto source = BitmapData::create(10, 10, true, kRed);
  source->fillRect({0, 0, 5, 10}, 0);  // left half transparent

  // The region's size is cut down to whole pixels, 10.7 x 8.2 to 10 x 8. Its pixel (x, y) is
  // source pixel (x + 3, y + 6): (4, 1) reads the red (7, 7), while (9, 7) would be (12, 13),
  // outside the 10 x 10 source.
  auto cropped = BitmapUtil::crop(3, 6, 10.7, 8.2, *source);
  ASSERT_TRUE(cropped->bitmapData());
  EXPECT_EQ(cropped->bitmapData()->width(), 10);
  EXPECT_EQ(cropped->bitmapData()->height(), 8);
  EXPECT_EQ(cropped->pixelSnapping(), PixelSnapping::Always);
  EXPECT_TRUE(cropped->smoothing());
  EXPECT_EQ(cropped->bitmapData()->getPixel32(0, 0), kWhite);  // the transparent half
  EXPECT_EQ(cropped->bitmapData()->getPixel32(4, 1), kRed);
  EXPECT_EQ(cropped->bitmapData()->getPixel32(9, 7), kWhite);  // past the source

  auto copied = BitmapUtil::cropBitmapData(*source, {3, 6, 10.7, 8.2});
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->width(), 10);
  EXPECT_EQ(copied->height(), 8);
  EXPECT_EQ(copied->getPixel32(0, 0), 0u);
  EXPECT_EQ(copied->getPixel32(4, 1), kRed);
  EXPECT_EQ(copied->getPixel32(9, 7), 0u);
}

TEST(BitmapUtilTest, CropDrawsADisplayObjectsRegion) {
  auto shape = Shape::create();
  shape->graphics().beginFill(0x0000FF);
  shape->graphics().drawRect(20, 20, 10, 10);
  // The square covers 20 to 30 on both axes and the region starts at 25, so only the first five
  // columns and rows are blue: (2, 2) falls at 27, (7, 7) at 32.
  auto cropped = BitmapUtil::crop(25, 25, 10, 10, *shape);
  ASSERT_TRUE(cropped->bitmapData());
  EXPECT_EQ(cropped->bitmapData()->getPixel32(2, 2), kBlue);
  EXPECT_EQ(cropped->bitmapData()->getPixel32(7, 7), kWhite);

  // The width 0.5 is cut down to 0, yet a bitmap object still comes back; only its data is null.
  EXPECT_FALSE(BitmapUtil::crop(0, 0, 0.5, 10, *shape)->bitmapData());  // an empty region shows nothing
}

}  // namespace
}  // namespace qv
