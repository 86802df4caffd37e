/*
 * Checks the numbers that float up from a table object and fade. Creating one draws its look to a
 * texture or takes it from a static cache keyed by lookKey(), and fly() puts it on its target's
 * layer, from which it later removes itself. The cache outlives both numbers and tests, so tests
 * that depend on its state clear it.
 */
#include "threeD/objects/FlyNumber3D.h"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/gfx3d/Billboard.h"
#include "threeD/TableTest.h"
#include "ui/effects/FlyNumber.h"

namespace qv {
namespace {

class FlyNumber3DTest : public test::TableTest {
 protected:
  // Without the clearing, a look drawn in one test could be found by the next, where drewTexture()
  // and the cache count would come out wrong.
  void TearDown() override {
    FlyNumber3D::clearTextureCache();
    TableTest::TearDown();
  }
  std::shared_ptr<BaseObject> cardOnLayer() {
    auto card = box({{.x = 300, .y = 505, .z = -3700}});
    layer().add(card);
    return card;
  }
};

TEST_F(FlyNumber3DTest, LooksShareATextureOnlyWhenEverythingThatDrawsThemIsEqual) {
  using Config = FlyNumber3D::Config;
  struct Case {
    const char* what;
    Config a, b;
    bool shared;
  };
  // The case of a number and a word guards the key's separators: 1 with "18" and 11 with "8" both
  // read 118 when simply joined.
  const Case cases[] = {
      {"the same look",
       {.num = 3, .color = 0xFFFFFF, .bold = true},
       {.num = 3, .color = 0xFFFFFF, .bold = true},
       true},
      {"another number", {.num = 3}, {.num = 4}, false},
      {"boldness draws differently", {.num = 5, .bold = true}, {.num = 5}, false},
      {"a number and a word do not run together", {.num = 1, .text = "18"}, {.num = 11, .text = "8"}, false},
      {"another font", {.num = 2, .font = "Georgia"}, {.num = 2}, false},
  };
  for (const auto& c : cases) {
    auto first = FlyNumber3D::create(c.a);
    auto second = FlyNumber3D::create(c.b);
    EXPECT_EQ(FlyNumber3D::lookKey(c.a) == FlyNumber3D::lookKey(c.b), c.shared) << c.what;
    EXPECT_EQ(first->material()->texture() == second->material()->texture(), c.shared) << c.what;
    EXPECT_EQ(second->drewTexture(), !c.shared) << c.what;
    // Two null textures would also compare equal, so the check for sharing needs this one.
    EXPECT_TRUE(first->material()->texture()) << c.what;
    first->destroy();
    second->destroy();
    // Starts each case with an empty cache, so whether the second number draws depends only on the
    // first.
    FlyNumber3D::clearTextureCache();
  }
}

TEST_F(FlyNumber3DTest, ABillboardHasTwentyFiveTableUnitsPerPixelOfItsPicture) {
  EXPECT_EQ(FlyNumber3D::billboardSize(60, 30), glm::vec2(1500, 750));
  // The flat number with the same value gives the pixel size to compare with, so the test does not
  // depend on how large the font comes out.
  auto picture = FlyNumber::create({{}, 7});
  auto number = FlyNumber3D::create({.num = 7});
  const auto& bitmap = *picture->textFldBitmap()->bitmapData();
  EXPECT_EQ(number->billboard()->width(), bitmap.width() * 25.0f);
  EXPECT_EQ(number->billboard()->height(), bitmap.height() * 25.0f);
  EXPECT_EQ(number->abstractObject3d()->drawBias(), 1'500'000);
  picture->destory();
}

TEST_F(FlyNumber3DTest, ANumberRisesFromAboveItsTargetFadesAndTakesItselfAway) {
  auto card = cardOnLayer();
  auto number = FlyNumber3D::create({.target3D = card, .num = -2});
  number->fly();
  // Held separately so that the last position can be read after the number has destroyed itself.
  auto node = number->abstractObject3d();
  // The start is 1000 above the target's 505. The number then climbs 2000 in 5 s, so it is at 2505
  // with half its alpha after 2.5 s and at 3505 at the end.
  EXPECT_EQ(node->position(), glm::vec3(300, 1505, -3700));
  EXPECT_EQ(layer().items().back(), number);
  advanceMs(2500);
  EXPECT_NEAR(node->position().y, 2505, 20);
  EXPECT_NEAR(number->material()->alpha(), 0.5, 0.01);
  advanceMs(2520);
  EXPECT_NEAR(node->position().y, 3505, 1e-3);
  EXPECT_EQ(number->material()->alpha(), 0);
  EXPECT_TRUE(number->destroyed());
  EXPECT_EQ(layer().items().size(), 1u);
}

TEST_F(FlyNumber3DTest, ANumberWithoutALayerShowsNothing) {
  auto loose = box({{.y = 505}});
  auto number = FlyNumber3D::create({.target3D = loose, .num = 1});
  // The number finds its layer through its target, so a target without one leaves it nowhere to
  // appear.
  number->fly();
  EXPECT_EQ(number->layer(), nullptr);
  EXPECT_TRUE(layer().items().empty());
}

TEST_F(FlyNumber3DTest, AfterTheCacheIsClearedALookIsDrawnAgain) {
  auto first = FlyNumber3D::create({.num = 9});
  auto texture = first->material()->texture();
  EXPECT_EQ(FlyNumber3D::cachedTextureCount(), 1u);
  // Clearing disposes textures even while a number still uses them, so it belongs where no number
  // is on show.
  FlyNumber3D::clearTextureCache();
  EXPECT_EQ(FlyNumber3D::cachedTextureCount(), 0u);
  EXPECT_TRUE(texture->disposed());
  auto again = FlyNumber3D::create({.num = 9});
  EXPECT_TRUE(again->drewTexture());
  EXPECT_FALSE(again->material()->texture()->disposed());
  EXPECT_EQ(again->billboard()->width(), first->billboard()->width());
}

}  // namespace
}  // namespace qv
