/*
 * Covers the particle effects: how many particles they emit, where their renderer sits and is cut
 * off, and how colour and scale are read. Effects are made through the installed registry,
 * rendered, and then moved along by advancing the virtual loop. Emitting stops by itself after
 * three seconds, but the renderer stays on the layer until dispose(). Device, clock and registry
 * are shared state, so the fixture resets them before and after each test.
 */
#include "threeD/effects/ParticleCardEffect.h"

#include <gtest/gtest.h>

#include "core/app/AppManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/particles/ParticleClock.h"
#include "support/VirtualLoopTest.h"
#include "threeD/effects/CardEffectRegistration.h"
#include "threeD/effects/CardFume.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class ParticleCardEffectTest : public test::VirtualLoopTest {
 protected:
  ParticleCardEffectTest() {
    AppManager::resetForTesting();
    ParticleClock::resetForTesting();
    CardEffect::unregisterAllForTesting();
    CardEffectRegistration::install();
    // This puts the face at index 1, so the renderer is expected at 2 and the index check doesn't
    // rest on the face being the bottom child.
    layer->addChild(Sprite::create());  // something below the face
    face->setPosition(100, 50);
    layer->addChild(face);
  }
  ~ParticleCardEffectTest() override {
    CardEffect::unregisterAllForTesting();
    ParticleClock::resetForTesting();
    AppManager::resetForTesting();
  }

  // Scales the face and passes the same scale on, so the two agree. The result is null if the name
  // makes an effect of another kind, as an unknown name does.
  std::shared_ptr<ParticleCardEffect> make(const std::string& effect, double scale) {
    face->setScale(scale);
    return std::dynamic_pointer_cast<ParticleCardEffect>(
        CardEffect::make(effect, {.target = face, .scale = scale}));
  }

  std::shared_ptr<Sprite> layer = Sprite::create();
  std::shared_ptr<Bitmap> face = Bitmap::create(BitmapData::create(330, 450));
};

// The count is the full-size desktop count times the scale, halved on a mobile device and rounded
// down: fume gives 150 x 0.5 / 2 = 37.5, so 37.
TEST_F(ParticleCardEffectTest, CountsFollowScaleAndDeviceOverTheFirstThreeSeconds) {
  struct Case {
    const char* effect;
    double scale;
    bool mobile;
    std::size_t emitted;
  };
  const Case cases[] = {
      {"CardFume", 0.5, true, 37},  {"CardFume", 1, false, 150}, {"CardSmoke", 1, false, 120},
      {"CardSmoke", 0.5, true, 30}, {"CardFire", 1, false, 240}, {"CardFire", 0.5, false, 120},
  };
  for (const Case& c : cases) {
    // Set before the effect is made, so the count sees the right device whether it is taken at
    // creation or at render.
    AppManager::device().setDesktop(!c.mobile);
    auto effect = make(c.effect, c.scale);
    ASSERT_NE(effect, nullptr) << c.effect;
    effect->render();
    loop().advance(1500ms);
    // Emission is even over the 3 s, so half is out after 1.5 s; for 37 the integer division
    // expects 18.
    EXPECT_EQ(effect->emitter()->emittedCount(), c.emitted / 2) << c.effect << " half way";
    loop().advance(2s);
    EXPECT_EQ(effect->emitter()->emittedCount(), c.emitted) << c.effect << " " << c.scale;
    EXPECT_FALSE(effect->emitter()->emitting()) << c.effect;
    effect->dispose();
  }
}

TEST_F(ParticleCardEffectTest, StaysEmptyAboveTheFaceUntilDisposed) {
  auto effect = make("CardSmoke", 1);
  effect->dispose();  // before render: harmless
  effect = make("CardSmoke", 1);
  effect->render();
  // Held here because the effect drops its own pointer on dispose, and the parent is still checked
  // after that.
  auto renderer = effect->renderer();
  ASSERT_EQ(renderer->parent(), layer);
  EXPECT_EQ(layer->getChildIndex(*renderer), layer->getChildIndex(*face) + 1);
  loop().advance(7s);  // 3 s of emitting, then at most 3 s of life
  EXPECT_TRUE(effect->emitter()->finished());
  EXPECT_EQ(renderer->parent(), layer);
  effect->dispose();
  EXPECT_EQ(renderer->parent(), nullptr);
  EXPECT_TRUE(effect->destroyed());
  EXPECT_EQ(effect->renderer(), nullptr);
  effect->dispose();
}

// No render() is called, so the renderer and its canvas have to be ready once the effect is made.
// The fume canvas is the face at (100, 50) moved in by 15 on each side.
TEST_F(ParticleCardEffectTest, FumesAndSmokeAreCutToTheFaceWhileFireHasTheStage) {
  auto fume = make("CardFume", 1);
  EXPECT_EQ(fume->renderer()->canvas(), (Rect{115, 65, 300, 420}));
  auto fire = make("CardFire", 1);
  EXPECT_EQ(fire->renderer()->canvas().x, 0);
  EXPECT_GT(fire->renderer()->canvas().width, 300);
  EXPECT_EQ(fire->renderer()->blend(), ParticleBlend::Additive);
}

// Hexadecimal and decimal are both read: 4278255360 equals 0xFF00FF00. A missing colour gives
// 0xFFFFFFFF, whereas a word or a number beyond 32 bits gives 0.
TEST_F(ParticleCardEffectTest, FumeColourComesFromTheEffectString) {
  struct Case {
    const char* effect;
    std::uint32_t color;
  };
  const Case cases[] = {
      {"CardFume", 0xFFFFFFFF},
      {"CardFume;color=0xFF00FF00", 0xFF00FF00},
      {"CardFume;color=4278255360", 0xFF00FF00},
      {"CardFume;color=red", 0},
      {"CardFume;color=0x1FFFFFFFF", 0},
  };
  for (const Case& c : cases) {
    auto fume = std::dynamic_pointer_cast<CardFume>(make(c.effect, 1));
    ASSERT_NE(fume, nullptr) << c.effect;
    EXPECT_EQ(fume->color(), c.color) << c.effect;
  }
}

TEST_F(ParticleCardEffectTest, AScaleOfZeroComesFromTheFaceWidth) {
  face->setScale(0.5);
  // Bypasses the make() helper, which would pass a scale. The face is shown 165 wide, half of 330,
  // and the count halves with it from 150 to 75.
  auto effect = std::dynamic_pointer_cast<ParticleCardEffect>(CardEffect::make("CardFume", {.target = face}));
  EXPECT_DOUBLE_EQ(effect->scale(), 0.5);
  EXPECT_EQ(effect->particleCount(CardFume::kBaseCount), 75u);
}

}  // namespace
}  // namespace qv
