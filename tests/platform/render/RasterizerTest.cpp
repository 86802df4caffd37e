/*
 * Draws small trees of plainly coloured shapes into fresh bitmaps and reads back single pixels
 * whose colour tells which object, filter or transform reached them. Most of the tests go through
 * render, which paints a root at one pixel to the unit; the last two call BitmapData::draw, which
 * takes a matrix, a colour transform or a clip of its own. The caching test paints nothing and
 * only asks shapes what they decide. Sample points lie close to the edges that matter, so moving a
 * shape means working out its points again.
 */
#include "platform/render/Rasterizer.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/display/Bitmap.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

// The offset goes into the drawing and the shape itself stays at (0, 0). A scale set on the shape
// therefore works from the origin, not from the square's corner.
std::shared_ptr<Shape> square(double x, double y, double size, std::uint32_t color, double alpha = 1) {
  auto shape = Shape::create();
  shape->graphics().beginFill(color, alpha);
  shape->graphics().drawRect(x, y, size, size);
  return shape;
}

BitmapDataPtr render(const DisplayObject& object, int width = 40, int height = 40) {
  return test::renderToBitmap(object, {.width = width, .height = height});
}

// A scale of 0 makes a matrix without an inverse, which puts a cairo context into an error state
// that it does not leave, so later drawing on it is lost. The squeezed square is added first for
// that reason: the red one after it would vanish if the error reached the shared context. The
// filter makes the second pass take the group path.
TEST(Rasterizer, AnObjectSqueezedToNothingLeavesTheRestOfTheTreeDrawn) {
  for (const bool group : {false, true}) {
    auto root = Sprite::create();
    auto squeezed = square(0, 0, 20, 0x00FF00);
    squeezed->setScaleX(0);
    if (group) squeezed->setFilters({GlowFilter::create({})});
    root->addChild(squeezed);
    root->addChild(square(10, 10, 20, 0xFF0000));
    auto picture = render(*root);
    EXPECT_EQ(picture->getPixel32(20, 20), 0xFFFF0000u) << (group ? "drawn as a group" : "drawn directly");
  }
}

TEST(Rasterizer, FillsOnWholePixelsAndLeavesTheRestTransparent) {
  auto root = Sprite::create();
  root->addChild(square(10, 10, 20, 0xFF0000));
  auto bitmap = render(*root);
  // A square from 10 with size 20 covers pixels 10 to 29; 9 and 30 are the first ones outside it.
  EXPECT_EQ(bitmap->getPixel32(10, 10), 0xFFFF0000u);
  EXPECT_EQ(bitmap->getPixel32(29, 29), 0xFFFF0000u);
  EXPECT_EQ(bitmap->getPixel32(9, 10), 0u);
  EXPECT_EQ(bitmap->getPixel32(30, 30), 0u);
  EXPECT_EQ(bitmap->nonTransparentBounds(), (Rect{10, 10, 20, 20}));
}

// A screen-sized backdrop or hit area would cost a screen of pixels as a bitmap; drawings that
// take real work to paint keep theirs.
TEST(Rasterizer, OnlyDrawingsWorthTheMemoryKeepAPaintedBitmap) {
  struct Case {
    const char* what;
    std::function<void(Graphics&)> draw;
    bool cached;
  };
  // One flat rectangle is expected to keep no bitmap, however large or transparent it is. Rounded
  // corners, a stroke, a gradient or many rectangles under one fill each tip the answer the other
  // way, even at smaller sizes.
  const Case cases[] = {
      {"backdrop", [](Graphics& g) { g.beginFill(0x000000, 0.6), g.drawRect(0, 0, 1280, 720); }, false},
      {"hit area", [](Graphics& g) { g.beginFill(0, 0), g.drawRect(0, 0, 1280, 720); }, false},
      {"round plate", [](Graphics& g) { g.beginFill(0x203040), g.drawRoundRect(0, 0, 200, 40, 12, 12); },
       true},
      {"stroked frame",
       [](Graphics& g) { g.lineStyle(2, 0xFFFFFF), g.beginFill(0x203040), g.drawRect(0, 0, 200, 40); }, true},
      {"gradient band",
       [](Graphics& g) {
         g.beginGradientFill(GradientType::Linear, {0, 0xFFFFFF}, {1, 1}, {0, 255}),
             g.drawRect(0, 0, 200, 40);
       },
       true},
      {"grid of cells",
       [](Graphics& g) {
         g.beginFill(0x406080);
         for (int cell = 0; cell < 10; ++cell) g.drawRect(cell * 20, 0, 18, 18);
       },
       true},
  };
  for (const auto& c : cases) {
    auto shape = Shape::create();
    c.draw(shape->graphics());
    // Nothing has been rendered yet, so the answer has to come from the recorded drawing alone.
    EXPECT_EQ(shape->cachesContent(), c.cached) << c.what;
  }
}

TEST(Rasterizer, AlphaMultipliesDownTheTreeAndColourTransformsTint) {
  auto root = Sprite::create();
  auto holder = Sprite::create();
  root->addChild(holder);
  auto shape = square(0, 0, 40, 0x0000FF);
  holder->addChild(shape);
  holder->setAlpha(0.5);
  shape->setColorTransform(ColorTransform::tint(0xFF0000, 1));
  auto bitmap = render(*root);
  std::uint32_t pixel = bitmap->getPixel32(20, 20);
  // Half of 255 is 127.5, and the tolerance leaves room for rounding. The colour is read without
  // its alpha multiplied in, so a full tint gives pure red although the pixel is half transparent.
  EXPECT_NEAR(double(pixel >> 24), 128, 2);
  EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u);
}

TEST(Rasterizer, HiddenObjectsAndMasksAreNotDrawn) {
  auto root = Sprite::create();
  auto hidden = square(0, 0, 40, 0x00FF00);
  hidden->setVisible(false);
  root->addChild(hidden);
  // All three shapes lie over (5, 5), the mask topmost, so blue there would mean the mask was
  // painted. At (20, 20) green would betray the hidden square and red a mask that was not applied.
  auto content = square(0, 0, 40, 0xFF0000);
  auto mask = square(0, 0, 10, 0x0000FF);
  root->addChild(content);
  root->addChild(mask);
  content->setMask(mask);
  auto bitmap = render(*root);
  EXPECT_EQ(bitmap->getPixel32(5, 5), 0xFFFF0000u)
      << "the masked object shows through its mask, not the mask";
  EXPECT_EQ(bitmap->getPixel32(20, 20), 0u) << "outside the mask nothing shows";
}

TEST(Rasterizer, GlowReachesOutsideTheShapeAndInnerGlowStaysInside) {
  struct Case {
    bool inner;
    bool knockout;
    bool glowOutside;
    bool sourceShows;
  };
  // In order: a plain outer glow, an inner glow, and an outer glow that knocks out its source.
  for (const auto& c : std::vector<Case>{
           {false, false, true, true}, {true, false, false, true}, {false, true, true, false}}) {
    auto root = Sprite::create();
    auto shape = square(15, 15, 10, 0x0000FF);
    shape->setFilters({GlowFilter::create({.color = 0xFF0000,
                                           .blurX = 8,
                                           .blurY = 8,
                                           .strength = 2,
                                           .inner = c.inner,
                                           .knockout = c.knockout})});
    root->addChild(shape);
    auto bitmap = render(*root);
    // The square covers 15 to 24, so x 13 is two pixels outside it and x 15 is its first column.
    // The source is blue and the glow red, which lets the blue channel alone tell whether the
    // source shows at the centre.
    std::uint32_t outside = bitmap->getPixel32(13, 20);
    std::uint32_t centre = bitmap->getPixel32(20, 20);
    std::uint32_t edge = bitmap->getPixel32(15, 20);
    EXPECT_EQ((outside >> 24) > 0, c.glowOutside) << "inner " << c.inner << " knockout " << c.knockout;
    EXPECT_EQ((centre & 0xFF) > 0x80, c.sourceShows) << "inner " << c.inner << " knockout " << c.knockout;
    if (c.inner) {
      EXPECT_GT((edge >> 16) & 0xFF, 0x40u) << "an inner glow reddens the edge";
    }
  }
}

TEST(Rasterizer, ABitmapCachedGroupKeepsTheGlowOfWhatItHolds) {
  auto root = Sprite::create();
  auto holder = Sprite::create();
  auto inner = Sprite::create();
  auto shape = square(15, 15, 10, 0x0000FF);
  shape->setFilters({GlowFilter::create({.color = 0xFF0000, .blurX = 8, .blurY = 8, .strength = 2})});
  inner->addChild(shape);
  holder->addChild(inner);
  root->addChild(holder);
  auto drawnLive = render(*root);
  // Without this check the comparison below could pass with no glow in either picture. Pixel 11
  // lies four pixels left of the square, in the part that a cached bitmap sized to the bare shape
  // would cut off.
  ASSERT_GT(drawnLive->getPixel32(11, 20) >> 24, 0u) << "the glow reaches past the shape";
  // The glow belongs to a shape two levels below the object being cached, so the cached area has
  // to allow for filters deep in the tree.
  holder->setCacheAsBitmap(true);
  auto drawnCached = render(*root);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      ASSERT_EQ(drawnCached->getPixel32(x, y), drawnLive->getPixel32(x, y)) << "pixel " << x << "," << y;
}

TEST(Rasterizer, ColourMatrixTurnsGrey) {
  auto root = Sprite::create();
  auto shape = square(0, 0, 40, 0xFF0000);
  shape->setFilters({ColorMatrixFilter::create(
      {0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0.3, 0.59, 0.11, 0, 0, 0, 0, 0, 1, 0})});
  root->addChild(shape);
  std::uint32_t pixel = render(*root)->getPixel32(20, 20);
  // Only red is lit, so each channel is 0.3 x 255 = 76.5, rounded up to 77, which is 0x4D.
  EXPECT_EQ(pixel, 0xFF4D4D4Du);
}

TEST(Rasterizer, NineSliceKeepsCornersAndStretchesTheMiddle) {
  auto root = Sprite::create();
  auto frame = Sprite::create();
  // A 30 x 30 frame: 10-unit red corners, blue elsewhere.
  frame->graphics().beginFill(0x0000FF);
  frame->graphics().drawRect(0, 0, 30, 30);
  frame->graphics().beginFill(0xFF0000);
  frame->graphics().drawRect(0, 0, 10, 10);
  frame->graphics().drawRect(20, 20, 10, 10);
  frame->setScale9Grid(Rect{10, 10, 10, 10});
  frame->setScaleX(3);  // 90 wide
  root->addChild(frame);
  auto bitmap = render(*root, 100, 40);
  // The 90 units are shared out as 10 for each side and 70 for the middle, which puts the far
  // corner at 80 to 90. Plain scaling would stretch the red corners to 0 to 30 and 60 to 90, and
  // the samples at 11 and 79 would both be red.
  EXPECT_EQ(bitmap->getPixel32(9, 5), 0xFFFF0000u) << "the corner keeps its 10 units";
  EXPECT_EQ(bitmap->getPixel32(11, 5), 0xFF0000FFu);
  EXPECT_EQ(bitmap->getPixel32(79, 25), 0xFF0000FFu);
  EXPECT_EQ(bitmap->getPixel32(81, 25), 0xFFFF0000u) << "the far corner starts 10 units from the right";
  EXPECT_EQ(bitmap->getPixel32(91, 25), 0u);
}

TEST(Rasterizer, DrawToBitmapThroughMatrices) {
  auto source = Sprite::create();
  source->addChild(square(0, 0, 10, 0xFF0000));
  source->addChild(square(10, 0, 10, 0x00FF00));  // red left, green right
  // Were they counted, the position would put the drawing outside the 40 x 40 target and the alpha
  // would leave it faint.
  source->setPosition(500, 500);                  // its own transform is left out
  source->setAlpha(0.1);
  struct Case {
    const char* what;
    Matrix matrix;
    int redX, greenX, y;
  };
  // The source is 20 x 10 with red on the left. Mirroring maps x to 20 - x, so red lands on 10 to
  // 19 and green on 0 to 9. The quarter turn maps (x, y) to (10 - y, x), which stacks the halves
  // vertically; its -1 is only a mark that sends the case to the other branch.
  for (const auto& c : std::vector<Case>{
           {"translate", Matrix::translation(5, 5), 10, 20, 10},
           {"scale", Matrix::scaling(2, 2), 5, 25, 5},
           {"mirror", Matrix::scaling(-1, 1).translated(20, 0), 15, 5, 5},
           {"quarter turn", Matrix::rotation(90).translated(10, 0), -1, -1, 0},
       }) {
    auto target = BitmapData::create(40, 40, true, 0);
    target->draw(*source, {.matrix = c.matrix});
    if (c.redX >= 0) {
      EXPECT_EQ(target->getPixel32(c.redX, c.y), 0xFFFF0000u) << c.what;
      EXPECT_EQ(target->getPixel32(c.greenX, c.y), 0xFF00FF00u) << c.what;
    } else {
      EXPECT_EQ(target->getPixel32(5, 5), 0xFFFF0000u) << c.what << ": the left half turns to the top";
      EXPECT_EQ(target->getPixel32(5, 15), 0xFF00FF00u) << c.what;
    }
  }
  auto tinted = BitmapData::create(20, 10, false, 0xFF000000);
  tinted->draw(*source, {.colorTransform = ColorTransform{.redMultiplier = 0.5}});
  // 255 x 0.5 is 127.5, rounded up to 0x80; the green half has no red to lose and stays as it was.
  EXPECT_EQ(tinted->getPixel32(5, 5), 0xFF800000u);
  EXPECT_TRUE(tinted->getPixel32(15, 5) == 0xFF00FF00u);
}

TEST(Rasterizer, DrawIncludesChildFiltersAndClipsToTheClipRect) {
  auto source = Sprite::create();
  auto child = square(10, 10, 10, 0xFFFFFF);
  child->setFilters({GlowFilter::create({.color = 0xFF0000, .blurX = 6, .blurY = 6})});
  source->addChild(child);
  auto target = BitmapData::create(40, 40, true, 0);
  target->draw(*source, {.clipRect = Rect{0, 0, 15, 40}});
  EXPECT_GT(target->getPixel32(8, 15) >> 24, 0u) << "the child's glow is drawn";
  // This point lies inside the white square itself, so only the clip, which ends at x 15, can
  // leave it empty.
  EXPECT_EQ(target->getPixel32(17, 15), 0u) << "nothing past the clip";
}

}  // namespace
}  // namespace qv
