/*
 * Drives the avatars and combo effects directly, without a display around them, and covers the
 * desktop card effects through a short run of the display. The avatar tests fill sum lines with
 * updateValue, merge them and then apply the damage; the order matters, because the absorb must
 * have been applied before damage passes over. The combo tests lay plain bitmaps out as cards and
 * look at the spots, links and icons that an effect puts on the UI layer. Cases share one stage,
 * so each closes or disposes of what it made.
 */
#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "threeD/collision/CollisionFixture.h"
#include "threeD/collision/ComboVariants.h"
#include "threeD/collision/HeroCollisionSumLine.h"
#include "threeD/collision/OpponentCollisionAvatar.h"
#include "threeD/effects/CardEffectRegistration.h"

namespace qv {
namespace {

class CollisionEffectsTest : public test::CollisionFixture {
 protected:
  // Index 0 is the hero and 1 the opponent. The two are linked both ways before layout, since
  // absorbing and passing damage work on the other side's lines; the 600 ms let them slide in.
  AvatarPair avatars() {
    HeroCollisionAvatar::Config hero;
    hero.layer = uiLayer();
    HeroCollisionAvatar::Config opponent = hero;
    AvatarPair pair = {HeroCollisionAvatar::create(hero), OpponentCollisionAvatar::create(opponent)};
    pair[0]->setOtherAvatar(pair[1]);
    pair[1]->setOtherAvatar(pair[0]);
    for (const auto& avatar : pair) avatar->doLayout();
    advanceMs(600);
    return pair;
  }
  // Cards "c0", "c1"... 165 wide and 10 apart from x 10, their tops at y 300.
  std::map<std::string, std::shared_ptr<DisplayObject>> cardRow(int n) {
    std::map<std::string, std::shared_ptr<DisplayObject>> sprites;
    for (int i = 0; i < n; ++i) {
      auto sprite = Bitmap::create(BitmapData::create(165, 225));
      sprite->setPosition(10 + i * 175, 300);
      uiLayer()->addChild(sprite);
      sprites["c" + std::to_string(i)] = sprite;
    }
    return sprites;
  }
  static int line(const std::shared_ptr<HeroCollisionAvatar>& avatar, const char* name) {
    auto sum = avatar->getSumLine(name);
    return sum ? sum->value() : -1;
  }
};

TEST_F(CollisionEffectsTest, ResistanceEatsIntoTheOtherSidesDamageAndTheRestPassesOver) {
  struct Case {
    int heroDamage, opponentDamage, opponentResistance, opponentTakenBefore;
    int heroTaken, opponentTaken;
  };
  // In the inputs -1 means the line is not created, while 0 creates a line showing 0. In the
  // expected values -1 means no line is left.
  const Case cases[] = {
      {5, 3, 2, -1, 3, 3},    // 5 less 2 passes as 3
      {2, 0, 7, -1, -1, -1},  // all absorbed: the damage line goes and nothing is taken
      {4, 0, 0, 1, -1, 5},    // a damage-taken line that exists grows
  };
  for (const Case& c : cases) {
    auto pair = avatars();
    auto set = [](const std::shared_ptr<HeroCollisionAvatar>& avatar, const char* name, int value) {
      if (value >= 0) avatar->updateValue(name, {}, 0xFFFFFF, value);
    };
    set(pair[0], "damage", c.heroDamage);
    set(pair[1], "damage", c.opponentDamage);
    set(pair[1], "resistance", c.opponentResistance);
    set(pair[1], "self_damage", c.opponentTakenBefore);
    // Both sides merge before either applies damage. The wait covers the resistance arc, and
    // absorbApplied confirms that it has landed on both sides.
    for (const auto& avatar : pair) avatar->mergeValues();
    advanceMs(2500);
    EXPECT_TRUE(pair[0]->absorbApplied() && pair[1]->absorbApplied());
    for (const auto& avatar : pair) avatar->applyDamage();
    advanceMs(2000);
    EXPECT_EQ(line(pair[0], "self_damage"), c.heroTaken) << c.heroDamage;
    EXPECT_EQ(line(pair[1], "self_damage"), c.opponentTaken) << c.heroDamage;
    // The damage line goes in every case, whether it was absorbed or passed over.
    EXPECT_EQ(line(pair[0], "damage"), -1);
    for (const auto& avatar : pair) avatar->close();
    advanceMs(1000);
  }
}

TEST_F(CollisionEffectsTest, PendingValuesJoinOnlyAPositiveMainValue) {
  struct Case {
    int value, pending;
    int merged;  // -1: the line is removed
  };
  // 5 with 3 pending becomes 8, and a pending -3 leaves the 5 alone. A main value of 0 or less
  // loses its line, and the pending 4 goes with it.
  const Case cases[] = {{5, 3, 8}, {5, -3, 5}, {0, 4, -1}, {-2, 4, -1}};
  for (const Case& c : cases) {
    auto pair = avatars();
    pair[0]->updateValue("heal", {}, 0x66CC00, c.value);
    pair[0]->updateValue("heal", "pending", 0x66CC00, c.pending);
    EXPECT_TRUE(pair[0]->getSumLine("heal")->hasPending());
    pair[0]->mergeValues();
    // Read without moving the clock, as the merge settles pending values at once.
    EXPECT_EQ(line(pair[0], "heal"), c.merged) << c.value << " " << c.pending;
    for (const auto& avatar : pair) avatar->close();
    advanceMs(1000);
  }
}

TEST_F(CollisionEffectsTest, ComboLinksSpanOnlyWideGapsExceptTheWings) {
  const auto sprites = cardRow(3);  // the combo takes the named ones
  struct Case {
    const char* variant;
    std::vector<std::string> cards;
    std::size_t spots, links;
  };
  // c0 and c1 are 10 apart, too close for a link except with the wings; c0 and c2 are 185 apart
  // and get one. A single card draws no spots. The uid without a sprite is skipped, and naming c2
  // before c0 makes no difference.
  const Case cases[] = {{"ComboRed", {"c0", "c1"}, 2, 0},
                        {"ComboVine", {"c0", "c2"}, 2, 1},
                        {"ComboWings", {"c0", "c1"}, 2, 1},
                        {"ComboBlue", {"c1"}, 0, 0},
                        {"ComboRed", {"c2", "c0", "gone"}, 2, 1}};
  for (const Case& c : cases) {
    auto effect = ComboEffect::byName(
        c.variant,
        {.combo = {{"name", "Pair"}, {"cardUids", c.cards}}, .cardSprites = sprites, .layer = uiLayer()});
    ASSERT_TRUE(effect);
    effect->render();
    EXPECT_EQ(effect->spots().size(), c.spots) << c.variant << " " << c.cards.size();
    EXPECT_EQ(effect->links().size(), c.links) << c.variant << " " << c.cards.size();
    // Held past dispose so that each spot can still be asked whether it has left the layer.
    const auto drawn = effect->spots();
    effect->dispose();
    for (const auto& spot : drawn) EXPECT_FALSE(uiLayer()->contains(*spot));
  }
}

TEST_F(CollisionEffectsTest, ACombosIconsRiseFromItsCardsAndFadeWithItsName) {
  const auto sprites = cardRow(2);
  struct Case {
    Json attributes;
    bool icons;
  };
  // An attribute code without a routing entry yields no icons, but the effect still runs its 4 s
  // and hands on.
  const Case cases[] = {{{{"damage", 3}, {"heal", 2}}, true}, {{{"no_such_attribute", 3}}, false}};
  for (const Case& c : cases) {
    auto effect = ComboEffect::byName(
        "ComboRed", {.combo = {{"name", "Pair"}, {"cardUids", {"c0", "c1"}}, {"attributes", c.attributes}},
                     .cardSprites = sprites,
                     .layer = uiLayer()});
    bool handedOn = false;
    effect->onClose = [&] { handedOn = true; };
    effect->render();
    const auto icons = effect->icons();
    ASSERT_EQ(icons != nullptr, c.icons) << c.attributes.dump();
    if (icons) {
      EXPECT_TRUE(uiLayer()->contains(*icons));
      // The two cards span x 10 to 350, so the icons centre on 180.
      EXPECT_NEAR(icons->x() + icons->width() / 2, 10 + 175 / 2.0 + 165 / 2.0, 1) << "centred on the span";
      EXPECT_DOUBLE_EQ(icons->y(), 300);
    }
    advanceMs(3990);
    if (icons) {
      // The icons rise 30 units, from 300 to 270, and are all but invisible just before the end.
      EXPECT_NEAR(icons->y(), 270, 0.5);
      EXPECT_NEAR(icons->alpha(), 0, 0.01);
    }
    EXPECT_FALSE(handedOn);
    advanceMs(100);
    EXPECT_TRUE(handedOn) << "4 s after the start";
    if (icons) {
      EXPECT_FALSE(uiLayer()->contains(*icons));
    }
    EXPECT_FALSE(effect->icons());
  }
}

TEST_F(CollisionEffectsTest, CardEffectsStartOnlyOnADesktopWithAnimationsAndByChance) {
  CardEffectRegistration::install();
  struct Case {
    bool desktop, animations;
    double draw;
    std::size_t started;
  };
  // The first row meets every condition and starts one effect per card. Each other row changes one
  // thing: a draw of 0.7 is too high, the device is no desktop, or animations are off.
  const Case cases[] = {
      {true, true, 0.2, 2}, {true, true, 0.7, 0}, {false, true, 0.2, 0}, {true, false, 0.2, 0}};
  for (const Case& c : cases) {
    AppManager::device().setDesktop(c.desktop);
    context().setAllowUIAnimations(c.animations);
    CardCollision::Config config;
    config.cards = {{card("h1", {{"damage", 1}})}, {card("o1", {{"damage", 1}})}};
    config.random = [&c] { return c.draw; };
    auto display = CardCollision::run(config);
    // By now both cards have landed: 450 ms of fade-in and 300 ms for each card make 1050.
    advanceMs(1200);
    EXPECT_EQ(display->cardEffects().size(), c.started) << c.desktop << c.animations << c.draw;
    CardCollision::close();
    advanceMs(2000);
  }
  // The device is shared through AppManager and not owned by this test, so it is set back to a
  // desktop.
  AppManager::device().setDesktop(true);
}

}  // namespace
}  // namespace qv
