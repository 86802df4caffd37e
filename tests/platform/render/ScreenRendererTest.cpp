/*
 * Changes a small stage between frames and checks that repainting only the damaged areas gives the
 * same picture as painting everything, and that cached pictures are kept and let go when they
 * should be. The usual course is to build the tree, create the renderer, render once to get the
 * full first frame out of the way, then change something, render again and look at the snapshot,
 * the stats or the cache census. Correct pixels are judged in two ways: against a separate drawing
 * of the stage with a small tolerance, or against the same renderer after invalidateAll, pixel for
 * pixel.
 */
#include "platform/render/ScreenRenderer.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/render/RenderCacheCensus.h"
#include "platform/render/SurfaceCache.h"
#include "platform/text/TextField.h"
#include "support/VirtualLoopTest.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class ScreenRendererTest : public test::VirtualLoopTest {
 protected:
  // The size and colour are written out again in matchesFullRedraw and in the pixel loops, so they
  // have to change together.
  StagePtr stage = Stage::create({.width = 200, .height = 120, .color = 0x202020});

  // A single flat rectangle, which is not worth a cached picture; tests that count content
  // pictures use plate, whose rounded corners earn it one.
  static std::shared_ptr<Shape> square(double size, std::uint32_t color) {
    auto shape = Shape::create();
    shape->graphics().beginFill(color);
    shape->graphics().drawRect(0, 0, size, size);
    return shape;
  }

  // A drawing worth a cached picture of its own.
  static std::shared_ptr<Shape> plate(double width, double height, std::uint32_t color) {
    auto shape = Shape::create();
    shape->graphics().beginFill(color);
    shape->graphics().drawRoundRect(0, 0, width, height, 8, 8);
    return shape;
  }
  // The pictures of a tree's caches of one kind, and their bytes.
  static std::pair<int, std::size_t> pictures(const DisplayObject& root, bool group, bool nested) {
    // Both flags must match for a line to count. A plate inside a cached window is found with
    // group false and nested true, the window itself with group true and nested false.
    std::pair<int, std::size_t> sum;
    for (const auto& line : RenderCacheCensus::of(root))
      if (line.group == group && line.nested == nested) sum.first += line.pictures, sum.second += line.bytes;
    return sum;
  }

  // The renderer's picture against the whole stage drawn afresh.
  ::testing::AssertionResult matchesFullRedraw(ScreenRenderer& renderer) {
    // The background repeats the stage's colour, because it is given here separately from the tree
    // being drawn.
    auto expected = test::renderToBitmap(*stage, {.width = 200, .height = 120, .background = 0xFF202020});
    auto actual = renderer.snapshot();
    int worst = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 200; ++x) {
        // Each of the four channels is compared by itself, since a difference of whole pixel
        // values would say nothing about how far apart the colours are. A channel may be off by 2
        // for rounding: 0x80 against 0x82 passes, against 0x83 fails. The loop stops at the first
        // pixel past that, in row order.
        std::uint32_t a = actual->getPixel32(x, y), b = expected->getPixel32(x, y);
        for (int shift = 0; shift < 32; shift += 8)
          worst = std::max(worst, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        if (worst > 2)
          return ::testing::AssertionFailure()
                 << "pixel " << x << "," << y << " is " << std::hex << a << " not " << b;
      }
    return ::testing::AssertionSuccess();
  }
};

TEST_F(ScreenRendererTest, FirstFrameDrawsAllThenAnIdleFrameDrawsNothing) {
  stage->addChild(square(20, 0xFF0000));
  auto renderer = ScreenRenderer::create(stage);
  // The first frame reports the whole stage as damage, although the only object is 20 units wide.
  EXPECT_EQ(renderer->renderFrame(), (std::vector<Rect>{{0, 0, 200, 120}}));
  EXPECT_TRUE(renderer->renderFrame().empty());
  EXPECT_EQ(renderer->stats().pixels, 0);
  EXPECT_EQ(renderer->stats().objectsVisited, 1) << "an idle frame looks at the stage only";
  EXPECT_TRUE(matchesFullRedraw(*renderer));
}

TEST_F(ScreenRendererTest, RedrawsOnlyWhereSomethingChanged) {
  auto moving = square(10, 0xFF0000);
  auto still = square(10, 0x00FF00);
  still->setPosition(150, 80);
  stage->addChild(moving);
  stage->addChild(still);
  auto renderer = ScreenRenderer::create(stage);
  renderer->renderFrame();
  moving->setPosition(30, 0);
  const auto& damage = renderer->renderFrame();
  ASSERT_FALSE(damage.empty());
  for (const Rect& r : damage)
    EXPECT_FALSE(r.intersects({150, 80, 10, 10})) << "the still square is left alone";
  // Under a quarter of the stage, 6000 of its 24000 pixels, is ample for a 10-unit square leaving
  // one place and entering another.
  EXPECT_LT(renderer->stats().pixels, 200.0 * 120 / 4);
  // The damage has to take in the old place as well as the new one, or the square would still show
  // where it was.
  EXPECT_TRUE(matchesFullRedraw(*renderer));
  still->setVisible(false);
  renderer->renderFrame();
  EXPECT_TRUE(matchesFullRedraw(*renderer));
}

TEST_F(ScreenRendererTest, StaysEqualToAFullRedrawThroughAnyChanges) {
  std::vector<std::shared_ptr<Sprite>> holders;
  for (int i = 0; i < 4; ++i) {
    auto holder = Sprite::create();
    holder->setPosition(i * 45, 10);
    for (int j = 0; j < 3; ++j) {
      // Each step adds 0x20 to red and to green, so the third child is 0x70A0C0 and overlapping
      // children can be told apart.
      auto shape = square(12, 0x3060C0 + j * 0x202000);
      shape->setPosition(j * 8, j * 20);
      holder->addChild(shape);
    }
    holders.push_back(holder);
    stage->addChild(holder);
  }
  auto text = TextField::create();
  text->setDefaultTextFormat({.font = "Verdana", .size = 12, .color = 0xFFFFFF});
  text->setText("score 0");
  text->setPosition(100, 90);
  stage->addChild(text);
  auto renderer = ScreenRenderer::create(stage);
  renderer->renderFrame();
  // The fixed seed makes every run take the same steps, so a failure at a given step can be
  // repeated. Adding, removing or reordering calls to random changes all the steps after it.
  std::mt19937 random(7);
  for (int step = 0; step < 60; ++step) {
    auto& holder = holders[random() % holders.size()];
    auto child = holder->getChildAt(int(random() % holder->numChildren()));
    switch (random() % 9) {
      case 0:
        // A holder can go as far as x 159, where children may hang over the right edge, so damage
        // that leaves the stage is covered too.
        holder->setPosition(double(random() % 160), double(random() % 80));
        break;
      case 1:
        child->setPosition(double(random() % 40), double(random() % 40));
        break;
      case 2:
        child->setVisible(!child->visible());
        break;
      case 3:
        // One of 0.25, 0.5, 0.75 and 1, so a holder never fades out completely.
        holder->setAlpha(0.25 * (1 + random() % 4));
        break;
      case 4:
        holder->setChildIndex(child, 0);
        break;
      case 5:
        holders[(step + 1) % holders.size()]->addChild(child);
        break;
      case 6:
        holder->setFilters(holder->hasFilters() ? FilterList{}
                                                : FilterList{GlowFilter::create({.blurX = 4, .blurY = 4})});
        break;
      case 7:
        text->setText("score " + std::to_string(step));
        break;
      case 8:
        holder->setCacheAsBitmap(!holder->cacheAsBitmap());
        break;
    }
    renderer->renderFrame();
    // Checking after each step, not once at the end, ties a wrong pixel to the change that caused
    // it, before a later frame can paint over it.
    ASSERT_TRUE(matchesFullRedraw(*renderer)) << "after step " << step;
  }
}

// Cached pictures are placed on whole pixels; sliding them by fractions of a pixel (a tween) must
// still clear every pixel they covered, so each frame equals a full redraw from the same caches.
TEST_F(ScreenRendererTest, SlidingCachedPicturesByFractionsLeavesNothingBehind) {
  auto bar = Sprite::create();  // a bar cached while it slides, with a shadow on its band
  auto band = square(40, 0x806040);
  band->setFilters(
      {GlowFilter::create({.color = 0xFFFFFF, .blurX = 10, .blurY = 10, .strength = 1.3, .quality = 2})});
  bar->addChild(band);
  bar->setCacheAsBitmap(true);
  auto masked = Sprite::create();  // its picture filled to the mask's edge
  masked->addChild(square(40, 0x40C060));
  // At the scale of 1.2256 the mask's side of 25.4 comes to about 31.13 pixels, so its edge falls
  // inside a pixel.
  auto mask = square(25.4, 0);
  masked->addChild(mask);
  masked->setMask(mask);
  auto plain = square(30, 0x4080FF);  // its content cached
  auto scaled = Sprite::create();
  scaled->setScale(1.2256);
  for (const DisplayObjectPtr& object :
       {DisplayObjectPtr(bar), DisplayObjectPtr(masked), DisplayObjectPtr(plain)})
    scaled->addChild(object);
  bar->setPosition(12.7, 17.1);
  masked->setPosition(70.2, 50.6);
  plain->setPosition(120, 20.3);
  stage->addChild(scaled);
  auto renderer = ScreenRenderer::create(stage);
  renderer->renderFrame();
  // On screen these are scaled as well: -0.32 moves a picture by about 0.39 of a pixel. Signs and
  // sizes vary so that the rounding to whole pixels goes both ways, sometimes moving a picture and
  // sometimes not.
  const double steps[] = {-0.32, -0.53, -0.81, 0.46, 0.5, -0.5, 0.27, -1.38, 0.61, -0.07, 0.93, -2.49, 0.11};
  for (double dy : steps) {
    for (const DisplayObjectPtr& object :
         {DisplayObjectPtr(bar), DisplayObjectPtr(masked), DisplayObjectPtr(plain)})
      object->setPosition(object->x() - dy / 3, object->y() + dy);
    renderer->renderFrame();
    // The snapshot has to be taken before invalidateAll, since the full frame paints over whatever
    // the partial one left behind. That also gives the next step a fresh start. Both frames come
    // from one renderer in one state, which is why the pixels must be equal and not merely close.
    auto incremental = renderer->snapshot();
    renderer->invalidateAll();
    renderer->renderFrame();
    auto full = renderer->snapshot();
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 200; ++x)
        ASSERT_EQ(incremental->getPixel32(x, y), full->getPixel32(x, y))
            << "pixel " << x << "," << y << " after a step of " << dy << " to y " << bar->y();
  }
}

TEST_F(ScreenRendererTest, FadingACachedWindowRedrawsItFromItsBitmap) {
  auto window = Sprite::create();
  window->addChild(square(100, 0xFFFFFF));
  window->setCacheAsBitmap(true);
  stage->addChild(window);
  auto renderer = ScreenRenderer::create(stage);
  renderer->renderFrame();
  // Read once the first frame is out, to be compared after the fade. Alpha belongs to how the
  // window is placed, not to what its bitmap holds, so the revision must stand still.
  std::uint64_t revision = window->subtreeRevision();
  window->setAlpha(0.5);
  renderer->renderFrame();
  EXPECT_EQ(window->subtreeRevision(), revision) << "the window's own picture did not change";
  EXPECT_TRUE(matchesFullRedraw(*renderer));
}

// A cached window holds its plate's picture in its own: the plate's goes once the window has been
// drawn from its picture for a few frames, and comes back when the window changes inside.
TEST_F(ScreenRendererTest, APictureDrawnOnlyIntoACachedWindowGoesWhileTheWindowStands) {
  auto window = Sprite::create();
  auto inside = plate(60, 40, 0x806040);
  window->addChild(inside);
  window->setCacheAsBitmap(true);
  window->setPosition(10.4, 20.6);
  // Gives later frames something to draw without touching the window, which ends near (70, 61)
  // while the ticker stays at x 150 or more and y 100.
  auto ticker = square(6, 0xFFFFFF);
  ticker->setPosition(150, 100);
  stage->addChild(window);
  stage->addChild(ticker);
  auto renderer = ScreenRenderer::create(stage);
  renderer->renderFrame();
  EXPECT_EQ(pictures(*stage, false, true).first, 1) << "the plate, drawn into the window's picture";
  EXPECT_EQ(pictures(*stage, true, false).first, 1) << "the window";

  // More frames than the limit pass here, but with nothing changed they draw nothing, so they must
  // not count towards letting the plate's picture go.
  for (std::uint64_t i = 0; i <= SurfaceCache::kNestedIdleFrames + 2; ++i) renderer->renderFrame();
  EXPECT_EQ(pictures(*stage, false, true).first, 1) << "frames that draw nothing let nothing go";

  for (std::uint64_t i = 0; i <= SurfaceCache::kNestedIdleFrames; ++i) {
    // x runs through 151 to 155 and starts over, so it differs from the frame before every time
    // and each frame has something to draw.
    ticker->setX(151 + double(i % 5));
    renderer->renderFrame();
  }
  EXPECT_EQ(pictures(*stage, false, true).first, 0) << "the plate's picture is the window's to keep";
  EXPECT_EQ(pictures(*stage, true, false).first, 1);
  window->setAlpha(0.7);
  renderer->renderFrame();
  EXPECT_EQ(pictures(*stage, false, true).first, 0) << "a fade draws the window from its picture";
  EXPECT_TRUE(matchesFullRedraw(*renderer));

  // The same outline in a new colour changes the window's contents, so its picture is out of date;
  // painting it again needs the plate, whose own picture comes back with it.
  inside->graphics().clear();
  inside->graphics().beginFill(0x4080FF);
  inside->graphics().drawRoundRect(0, 0, 60, 40, 8, 8);
  renderer->renderFrame();
  EXPECT_EQ(pictures(*stage, false, true).first, 1) << "the window painted again, its plate with it";
  EXPECT_TRUE(matchesFullRedraw(*renderer));
}

// Past a screen's bytes, the pictures undrawn longest go; painted again, they are the same pixels.
TEST_F(ScreenRendererTest, PastAScreensBytesThePicturesUndrawnLongestGoAndComeBackTheSame) {
  // Four bytes a pixel make 96000. One plate of 58 x 48 takes about 11136 bytes, so twelve need
  // some 133600 and no more than eight fit.
  const std::size_t screenBytes = 200 * 120 * 4;
  std::vector<std::shared_ptr<Shape>> plates;
  for (int i = 0; i < 12; ++i) {
    // The steps are small enough that no channel spills into the next: the twelfth plate is
    // 0x9E6746.
    auto shape = plate(58, 48, 0x303030 + 0x0A0502 * std::uint32_t(i));
    // Plates are wider and taller than the spacing and so overlap, but the ticker near (10, 10)
    // touches only the first: the next column starts at 51.8 and the next row at 41.95.
    shape->setPosition(2.3 + (i % 4) * 49.5, 2.7 + (i / 4) * 39.25);
    stage->addChild(shape);
    plates.push_back(shape);
  }
  auto ticker = square(4, 0xFFFFFF);
  ticker->setPosition(10, 10);  // over the first plate, which it keeps drawn
  stage->addChild(ticker);
  auto renderer = ScreenRenderer::create(stage);
  renderer->renderFrame();
  auto before = renderer->snapshot();
  ASSERT_GT(pictures(*stage, false, false).second, screenBytes);
  // Drawn while the pictures are all still kept, to be set against the same drawing once some have
  // gone.
  auto drawnBefore = BitmapData::create(200, 120);
  drawnBefore->draw(*stage);

  for (std::uint64_t i = 0; i <= SurfaceCache::kBudgetIdleFrames + 1; ++i) {
    // Switching between 11 and 10 changes every frame. The comparison below needs the ticker back
    // at y 10, where it stops when the last i, kBudgetIdleFrames + 1, is odd.
    ticker->setY(11 - double(i % 2));
    renderer->renderFrame();
  }
  EXPECT_LE(pictures(*stage, false, false).second, screenBytes);
  // The slot is tested before the cast, as a plate without a cache would leave nothing to
  // dereference; built() then tells a kept picture from an empty cache.
  EXPECT_TRUE(plates.front()->renderSlot().contentCache &&
              static_cast<SurfaceCache&>(*plates.front()->renderSlot().contentCache).built())
      << "the plate under the ticker is drawn every frame";
  auto drawnAfter = BitmapData::create(200, 120);
  drawnAfter->draw(*stage);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x)
      ASSERT_EQ(drawnAfter->getPixel32(x, y), drawnBefore->getPixel32(x, y))
          << "a snapshot paints the pictures let go as they were kept, at " << x << "," << y;

  ticker->setY(10);
  // Without this only the ticker's surroundings would be painted, and the plates whose pictures
  // went would not have to make them again.
  renderer->invalidateAll();
  renderer->renderFrame();
  auto after = renderer->snapshot();
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x)
      ASSERT_EQ(after->getPixel32(x, y), before->getPixel32(x, y)) << "pixel " << x << "," << y;
}

TEST_F(ScreenRendererTest, RendersOnTheLoopsFrames) {
  auto renderer = ScreenRenderer::create(stage, {.renderEveryFrame = true});
  stage->addChild(square(10, 0xFF0000));
  // No renderFrame call here: the loop's own frame within these 20 ms has to draw the square,
  // which was added after the renderer was created.
  loop().advance(20ms);
  EXPECT_EQ(renderer->snapshot()->getPixel32(5, 5), 0xFFFF0000u);
}

}  // namespace
}  // namespace qv
