/*
 * Asks the cache for sprites at chosen scales and angles and judges it by pointer identity, mask
 * size and byte count. One pointer from two finds means both requests were rounded to the same
 * stored mask, and different pointers mean separate masks. A null result stands for a request the
 * cache does not serve.
 */
#include "platform/particles/ParticleSpriteCache.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>

namespace qv {
namespace {

int widthOf(const ParticleSpriteCache::Sprite* sprite) {
  return cairo_image_surface_get_width(sprite->mask);
}
int heightOf(const ParticleSpriteCache::Sprite* sprite) {
  return cairo_image_surface_get_height(sprite->mask);
}

TEST(ParticleSpriteCache, SizesAndTurnsTooCloseToSeeShareOneMask) {
  ParticleSpriteCache cache(BitmapData::create(10, 4));
  const auto* base = cache.find(2, 0.3);
  ASSERT_NE(base, nullptr);
  EXPECT_EQ(cache.find(2.04, 0.31), base);
  EXPECT_NE(cache.find(2.2, 0.3), base);  // more than half a step (1/12 octave) larger
  EXPECT_NE(cache.find(2, 0.4), base);    // more than half a step (1/64 turn) further round
  EXPECT_EQ(cache.find(2, 0.3 + 2 * M_PI), base);
  // Five finds leave three masks, because the nearby request and the full turn added none.
  EXPECT_EQ(cache.size(), 3u);
}

TEST(ParticleSpriteCache, TheMaskHoldsTheScaledAndTurnedPictureWithAFringe) {
  ParticleSpriteCache cache(BitmapData::create(10, 4));
  const auto* upright = cache.find(2, 0);
  // 10 x 4 at scale 2 is 20 x 8, and one pixel of fringe on each side makes it 22 x 10, centred on
  // (11, 5).
  EXPECT_EQ(widthOf(upright), 22);
  EXPECT_EQ(heightOf(upright), 10);
  EXPECT_EQ(upright->centreX, 11);
  EXPECT_EQ(upright->centreY, 5);
  const auto* across = cache.find(2, M_PI / 2);
  EXPECT_EQ(widthOf(across), 10);
  EXPECT_EQ(heightOf(across), 22);
  EXPECT_EQ(cache.find(0, 0), nullptr);
  EXPECT_EQ(cache.find(NAN, 0), nullptr);
}

TEST(ParticleSpriteCache, APictureAlikeTurnedHalfWayRoundNeedsHalfTheTurns) {
  ParticleSpriteCache even(BitmapData::create(10, 4));
  EXPECT_EQ(even.find(1, 0.5), even.find(1, 0.5 + M_PI));
  auto lopsided = BitmapData::create(10, 4, true, 0);
  // Only the left three columns are painted, so half a turn carries them to the right.
  lopsided->fillRect({0, 0, 3, 4}, 0xFFFFFFFF);
  ParticleSpriteCache uneven(lopsided);
  EXPECT_NE(uneven.find(1, 0.5), uneven.find(1, 0.5 + M_PI));
}

TEST(ParticleSpriteCache, PastItsBudgetItStartsAgainAndAHugeMaskIsNotKept) {
  ParticleSpriteCache cache(BitmapData::create(16, 16));
  for (int turn = 0; turn < ParticleSpriteCache::kTurnSteps; ++turn)
    for (double scale : {14.0, 20.0})
      EXPECT_NE(cache.find(scale, turn * 2 * M_PI / ParticleSpriteCache::kTurnSteps), nullptr) << turn;
  EXPECT_LE(cache.bytes(), ParticleSpriteCache::kBudgetBytes);
  EXPECT_LT(cache.size(), 64u);  // a square repeats after half a turn: 64 masks in all
  // At scale 100 the 16-pixel picture would be 1600 pixels a side.
  EXPECT_EQ(cache.find(100, 0), nullptr);
}

}  // namespace
}  // namespace qv
