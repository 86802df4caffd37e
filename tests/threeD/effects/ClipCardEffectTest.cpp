/*
 * Pins down how a clip effect steps through frames, where it lays its clip and when it does
 * nothing. The pace is injected as two functions, so a slow device is simulated exactly on the
 * virtual loop. Effects are built directly here and need no registry.
 */
#include "threeD/effects/ClipCardEffect.h"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// A step adds the offset, counted as at least 1, and gives no frame once it reaches the total: 16
// + 3 = 19 goes on, while 19 + 1 = 20 ends the run.
TEST(ClipCardEffect, FrameSkippingKeepsTheDrawnDuration) {
  struct Case {
    int current, total, offset;
    std::optional<int> next;
  };
  const Case cases[] = {
      {1, 20, 3, 4}, {16, 20, 3, 19}, {19, 20, 3, std::nullopt},
      {1, 20, 1, 2}, {18, 20, 1, 19}, {19, 20, 1, std::nullopt},
      {1, 20, 0, 2},  // never stands still
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClipCardEffect::nextFrame(c.current, c.total, c.offset), c.next)
        << c.current << " of " << c.total << " by " << c.offset;
}

class ClipCardEffectTest : public test::VirtualLoopTest {
 protected:
  ClipCardEffectTest() {
    face->setPosition(100, 50);
    layer->addChild(face);
    clip->addChild(Bitmap::create(BitmapData::create(100, 100)));
  }
  std::shared_ptr<Sprite> layer = Sprite::create();
  std::shared_ptr<Bitmap> face = Bitmap::create(BitmapData::create(330, 450));
  std::shared_ptr<MovieClip> clip = MovieClip::create(20);
  // Frames taking 2.5 target frame times, rounded up to 3.
  ClipCardEffect::FramePace slow{[] { return 16; }, [] { return 3; }};
};

// Ticks fall at 16 ms and then every 3 x 16 = 48 ms. From 19 a step of 3 would pass 20, so frame
// 20 is shown at 304 ms and the clip leaves at 320 ms, which is 20 frames of 16 ms.
TEST_F(ClipCardEffectTest, ASlowDeviceShowsTheLastFrameOnTheSeventhTickAndThenEnds) {
  auto inner = MovieClip::create(20);
  inner->setName("effectObject");
  clip->addChild(inner);
  ClipCardEffect effect("CardRay", {.target = face, .scale = 1}, clip, slow);
  effect.render();
  ASSERT_EQ(clip->parent(), layer);
  EXPECT_EQ(clip->currentFrame(), 1);
  loop().advance(16ms);
  EXPECT_EQ(clip->currentFrame(), 4);
  const int expected[] = {7, 10, 13, 16, 19, 20};
  for (int frame : expected) {
    loop().advance(48ms);
    EXPECT_EQ(clip->currentFrame(), frame);
    // The nested clip named effectObject has to stand on the same frame as the outer one after
    // each step.
    EXPECT_EQ(inner->currentFrame(), frame);
  }
  EXPECT_EQ(clip->parent(), layer);
  loop().advance(16ms);
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_TRUE(effect.destroyed());
  // The effect has already ended by itself, so this dispose has to be a harmless repeat.
  effect.dispose();
}

TEST_F(ClipCardEffectTest, TheClipCoversTheDrawnCardOrTheFaceLessItsShadow) {
  ClipCardEffect plain("CardRay", {.target = face, .scale = 1}, clip, slow);
  plain.render();
  EXPECT_EQ(clip->getBounds(*layer), (Rect{115, 65, 300, 420}));
  plain.dispose();

  // The size comes from the child named "card": 200x300 at scale 0.5 is 100x150. The position
  // centres that in the whole sprite, shown as 120x170 at (10, 20), so x = 10 + (120 - 100) / 2 =
  // 20 and y = 20 + (170 - 150) / 2 = 30.
  auto drawn = Sprite::create();
  auto card = Bitmap::create(BitmapData::create(200, 300));
  card->setName("card");
  drawn->addChild(Bitmap::create(BitmapData::create(240, 340)));  // the shadow around it
  drawn->addChild(card);
  drawn->setScale(0.5);
  drawn->setPosition(10, 20);
  layer->addChild(drawn);
  auto other = MovieClip::create(20);
  other->addChild(Bitmap::create(BitmapData::create(100, 100)));
  ClipCardEffect sized("CardRay", {.target = drawn}, other, slow);
  sized.render();
  EXPECT_EQ(other->getBounds(*layer), (Rect{20, 30, 100, 150}));
}

TEST_F(ClipCardEffectTest, WithoutAClipOrBeforeRenderNothingHappens) {
  ClipCardEffect none("CardRay", {.target = face}, nullptr, slow);
  none.render();
  // The one child is the face itself.
  EXPECT_EQ(layer->numChildren(), 1);
  ClipCardEffect early("CardRay", {.target = face}, clip, slow);
  early.dispose();
  // Rendering after dispose must not bring the clip back.
  early.render();
  EXPECT_EQ(clip->parent(), nullptr);
}

}  // namespace
}  // namespace qv
