/*
 * Checks that installed card effects can be made by name and that a made effect plays and removes
 * itself. The fixture fills the process-wide effect registry afresh for each test, and the face
 * sits in a layer because the clip joins the face's parent. One test runs a table of effect
 * strings through CardEffect::make, and the other drives a single effect on the virtual loop.
 */
#include "threeD/effects/CardEffectRegistration.h"

#include <gtest/gtest.h>

#include "core/app/AppManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "support/VirtualLoopTest.h"
#include "threeD/effects/ClipCardEffect.h"
#include "threeD/effects/ParticleCardEffect.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class CardEffectRegistrationTest : public test::VirtualLoopTest {
 protected:
  // The registry is emptied before install(), so names left by another test can't answer for
  // these.
  CardEffectRegistrationTest() {
    AppManager::resetForTesting();
    CardEffect::unregisterAllForTesting();
    CardEffectRegistration::install();
    layer->addChild(face);
  }
  ~CardEffectRegistrationTest() override {
    CardEffect::unregisterAllForTesting();
    AppManager::resetForTesting();
  }
  std::shared_ptr<Sprite> layer = Sprite::create();
  std::shared_ptr<Bitmap> face = Bitmap::create(BitmapData::create(330, 450));
};

// The part after the semicolon is an argument and takes no part in the lookup:
// "CardFume;color=255" still makes a CardFume. An empty or unknown name yields CardRipple, not
// null.
TEST_F(CardEffectRegistrationTest, EveryEffectNameMakesItsKindAndOthersTheRipple) {
  struct Case {
    const char* effect;
    const char* className;
    bool clip;
  };
  const Case cases[] = {
      {"CardLightning", "CardLightning", true},
      {"CardShoot", "CardShoot", true},
      {"CardSwing", "CardSwing", true},
      {"CardRay", "CardRay", true},
      {"CardRipple", "CardRipple", true},
      {"CardCurse", "CardCurse", true},
      {"CardFume;color=255", "CardFume", false},
      {"CardSmoke", "CardSmoke", false},
      {"CardFire", "CardFire", false},
      {"", "CardRipple", true},
      {"CardNothing;color=1", "CardRipple", true},
  };
  for (const Case& c : cases) {
    auto effect = CardEffect::make(c.effect, {.target = face});
    ASSERT_NE(effect, nullptr) << c.effect;
    EXPECT_EQ(effect->className(), c.className) << c.effect;
    if (c.clip) {
      auto clip = std::dynamic_pointer_cast<ClipCardEffect>(effect);
      ASSERT_NE(clip, nullptr) << c.effect;
      EXPECT_NE(clip->effectClip(), nullptr) << c.effect;
    } else {
      EXPECT_NE(std::dynamic_pointer_cast<ParticleCardEffect>(effect), nullptr) << c.effect;
    }
  }
}

TEST_F(CardEffectRegistrationTest, ADrawnClipPlaysOverTheFaceAndGoes) {
  auto effect =
      std::dynamic_pointer_cast<ClipCardEffect>(CardEffect::make("CardLightning", {.target = face}));
  auto clip = effect->effectClip();
  effect->render();
  EXPECT_EQ(clip->parent(), layer);
  // The 330x450 face loses 15 on each side: 330 - 30 = 300 and 450 - 30 = 420.
  EXPECT_EQ(clip->getBounds(*layer), (Rect{15, 15, 300, 420}));
  loop().advance(1s);  // 20 frames at 60 a second, then one more
  EXPECT_EQ(clip->parent(), nullptr);
  EXPECT_EQ(clip->currentFrame(), clip->totalFrames());
}

}  // namespace
}  // namespace qv
