/*
 * Checks how a card turns into a picture: the cache keys for a requested size, the effect named in
 * a card's row, the texts and badges on the face, and which bitmaps, clips and textures are
 * shared, kept or let go. The face tests build cards from the fixture's row and ask them for
 * sprites, bitmaps or textures, which come by way of the static CardFaceCache. Because that cache
 * goes by card code and not by Card object, the tests compare pointers to tell a kept picture from
 * a newly drawn one. The last test compares whole faces with stored golden images.
 */
#include <gtest/gtest.h>

#include "game/card/Card.h"
#include "game/card/CardEffect.h"
#include "game/card/CardFaceCache.h"
#include "game/card/CardFixture.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "support/render/RenderToPng.h"
#include "ui/skin/ClipUtil.h"

namespace qv {
namespace {

// The key is the code followed by s, w and h in that fixed order, whatever the order of the
// options, and a number that is absent or 0 adds nothing. Options that do not set the size, such
// as iconsPerRow, leave no trace in it. In doubles 0.1 + 0.2 is 0.30000000000000004, yet its key
// must read 0.3, or two equal sizes would be kept as two bitmaps.
TEST(CardFaceKeyTest, KeysByCodeAndNumbersInTheirShortestForm) {
  struct Case {
    Json options;
    const char* key;
  } cases[] = {
      {Json(), "fireball"},
      {Json::object(), "fireball"},
      {{{"scale", 0.5}}, "fireball-s:0.5"},
      {{{"scale", 0.50}}, "fireball-s:0.5"},
      {{{"scale", 0.1 + 0.2}}, "fireball-s:0.3"},
      {{{"scale", 1}}, "fireball-s:1"},
      {{{"scale", 137.5}}, "fireball-s:137.5"},
      {{{"width", 120}, {"height", 164}}, "fireball-w:120-h:164"},
      {{{"height", 164}, {"scale", 2}, {"width", 120}}, "fireball-s:2-w:120-h:164"},
      {{{"scale", 0}, {"width", 0}}, "fireball"},
      {{{"iconsPerRow", 3}, {"attributeTips", true}}, "fireball"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CardFaceCache::getBitmapDataKey("fireball", c.options), c.key) << c.options.dump();
  // The clip's key carries only the texture flag. A scale of 2 still ends in "-false", so one clip
  // can serve every size of a card.
  EXPECT_EQ(CardFaceCache::cardKey("fireball", {{"texture", true}}), "fireball-true");
  EXPECT_EQ(CardFaceCache::cardKey("fireball", {{"scale", 2}}), "fireball-false");
}

// Registers CardFume as a plain CardEffect that keeps the name it was asked for, so className()
// shows which name was looked up. The registration is static and outlives the fixture object,
// hence the cleanup in the destructor.
class CardEffectTest : public ::testing::Test {
 protected:
  CardEffectTest() {
    CardEffect::registerClass("CardFume", [](const std::string& name, CardEffect::Config config) {
      return std::make_shared<CardEffect>(name, std::move(config));
    });
  }
  ~CardEffectTest() override { CardEffect::unregisterAllForTesting(); }
};

// The string is cut at ";": the first piece names the class and the rest are key=value options.
// Values stay text, so 4294901760 is expected as a string and not as a number.
TEST_F(CardEffectTest, TheEffectStringNamesTheClassAndSetsOnlyItsOwnOptions) {
  auto target = Sprite::create();
  struct Case {
    const char* effect;
    const char* className;
    Json options;
  } cases[] = {
      {"", "CardRipple", Json::object()},
      {"CardFume;color=4294901760", "CardFume", {{"color", "4294901760"}}},
      {"CardNothing;x=1", "CardRipple", Json::object()},     // an unknown class and an unknown key
      {"CardFume;color", "CardFume", {{"color", nullptr}}},  // a piece without "=" has no value
      {"CardFume;color=1=2", "CardFume", {{"color", "1"}}},  // the value ends at a second "="
      {"CardFume;target=0;scale=9", "CardFume", Json::object()},
  };
  for (const auto& c : cases) {
    Card card(Json{{"effect", c.effect}});
    // Target and scale come from this call alone. The row with "target=0;scale=9" must leave the
    // options empty and still report this target and 0.5.
    auto effect = card.getCardEffect({.target = target, .scale = 0.5});
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->className(), c.className) << c.effect;
    EXPECT_EQ(effect->config().options, c.options) << c.effect;
    EXPECT_EQ(effect->config().target, target) << c.effect;
    EXPECT_EQ(effect->config().scale, 0.5) << c.effect;
  }
}

// Reads parts of a live face. The parts are not direct children of the face but sit in its child
// named "card", so both helpers step through that first.
class CardFaceTest : public test::CardFixture {
 protected:
  static std::shared_ptr<TextField> text(const std::shared_ptr<DisplayObjectContainer>& face,
                                         const char* name) {
    return face->getChild<DisplayObjectContainer>("card")->getChild<TextField>(name);
  }
  // Returns the base type, for checks such as visibility or tint that do not need to know what
  // kind of object the part is.
  static std::shared_ptr<DisplayObject> part(const std::shared_ptr<DisplayObjectContainer>& face,
                                             const char* name) {
    return face->getChild<DisplayObjectContainer>("card")->getChildByName(name);
  }
};

// A cost of 0 counts as no cost, just like the duration that is missing from this row. With both
// badges hidden the name and hero lines start at x 0, and the name takes a width of 300.
TEST_F(CardFaceTest, ANoCostNoDurationCardCentresItsNameAndDropsBadges) {
  Card card(Json{
      {"code", "plain"}, {"name", "Plain"}, {"description", "Quiet."}, {"attributes", {{"cost_ep", 0}}}});
  // False as the second argument gives the live clip with its text fields. With the default
  // argument the sprite's first child is a finished Bitmap, and there would be no texts to look
  // up.
  auto face = card.getCardSprite({}, false);
  EXPECT_FALSE(part(face, "energy_cost")->visible());
  EXPECT_FALSE(part(face, "duration")->visible());
  EXPECT_EQ(text(face, "cardName")->x(), 0);
  EXPECT_EQ(text(face, "cardName")->width(), 300);
  EXPECT_EQ(text(face, "cardHero")->x(), 0);
  EXPECT_EQ(text(face, "cardDescription")->text(), "Quiet. ") << "no tabs, no tips: the text and a blank";
}

// The row has damage 5, poison 2, a cost and a duration. Only damage and poison become tips,
// poison with its minus sign, since cost and duration are shown as badges.
TEST_F(CardFaceTest, LinesBadgesTipsAndTint) {
  Card card(fireballRow());
  auto face = card.getCardSprite({}, false);
  EXPECT_EQ(text(face, "cardName")->text(), "Fireball");
  EXPECT_EQ(text(face, "cardType")->text(), "Spell");
  EXPECT_EQ(text(face, "cardHero")->text(), "Human");
  EXPECT_EQ(text(face, "cardDescription")->text(), "\t\tHurls a ball of flame. Damage (5); Poison (-2)");
  // Damage and poison are two icons but the holder has a single child, so the icons do not sit in
  // it one by one.
  EXPECT_EQ(face->getChild<DisplayObjectContainer>("card")
                ->getChild<DisplayObjectContainer>("iconsHolder")
                ->numChildren(),
            1);

  // Both flags are set on purpose: the buff colour decides the tint even when the card is a hero
  // card too.
  Json buffHero = fireballRow();
  buffHero["buff"] = 1;
  buffHero["hero"] = 1;
  auto blue = Card(buffHero).getCardSprite({}, false);
  EXPECT_EQ(part(blue, "cardFlag")->colorTransform(), ClipUtil::hexToColorTransform(Card::kBuffColor, 0.3));
  auto textureFace = card.getCardSprite({{"texture", true}}, false);
  EXPECT_FALSE(text(textureFace, "cardDescription")->visible());
}

TEST_F(CardFaceTest, BitmapCacheSizesAndSharing) {
  Card card(fireballRow()), twin(fireballRow());
  // A request larger than the face is cut to the face's own 330 x 450 and not enlarged.
  auto clamped = card.getCardBitmapData({{"width", 500}, {"height", 700}});
  EXPECT_EQ(clamped->width(), 330);
  EXPECT_EQ(clamped->height(), 450);
  auto half = card.getCardBitmapData({{"scale", 0.5}});
  EXPECT_EQ(half, twin.getCardBitmapData({{"scale", 0.50}})) << "one code, one size: one bitmap";
  EXPECT_EQ(half->width(), 165);
  // Counted after the clamped and the half-size face are in, so the checks below measure only what
  // the later requests add.
  const std::size_t before = CardFaceCache::bitmapCount();
  card.getCardBitmapData({{"scale", 1}});
  card.getCardBitmapData();
  EXPECT_EQ(CardFaceCache::bitmapCount(), before + 2) << "fireball-s:1 and fireball are two entries";
  card.getCardBitmapData({{"texture", true}});
  EXPECT_EQ(CardFaceCache::bitmapCount(), before + 2) << "texture faces are never kept";
}

// The order of requests decides who goes. After a, b and a again, b is the one asked for longest
// ago, so drawing c pushes b out and leaves a and c.
TEST_F(CardFaceTest, PastTheBudgetTheLeastRecentlyAskedForFaceIsLetGoButNotDisposed) {
  // Four bytes per pixel make 594000 bytes for a full-size face, and the budget below holds
  // exactly two of them.
  const std::size_t face = 330 * 450 * 4;
  CardFaceCache::setBitmapBudget(2 * face);
  // Faces are kept by code, so each card needs a code of its own to get an entry of its own.
  auto row = [](const char* code) {
    Json made = fireballRow();
    made["code"] = code;
    return made;
  };
  const Card cards[] = {Card(row("a")), Card(row("b")), Card(row("c"))};
  auto first = cards[0].getCardBitmapData();
  auto second = cards[1].getCardBitmapData();
  EXPECT_EQ(cards[0].getCardBitmapData(), first) << "asked for again: now the newer of the two";
  cards[2].getCardBitmapData();
  EXPECT_EQ(CardFaceCache::bitmapCount(), 2u);
  EXPECT_EQ(CardFaceCache::bitmapBytes(), 2 * face);
  // The cache only gives up its own hold on the bitmap. Disposing it here would blank a sprite
  // that still shows it.
  EXPECT_FALSE(second->disposed()) << "a face on show outlives the cache";
  EXPECT_EQ(cards[0].getCardBitmapData(), first);
  EXPECT_NE(cards[1].getCardBitmapData(), second) << "drawn again";
  // The budget is now 297000 bytes. The half-size face takes 165 * 225 * 4 = 148500, and the
  // full-size faces kept so far cannot stay beside it.
  CardFaceCache::setBitmapBudget(face / 2);
  EXPECT_NE(cards[2].getCardBitmapData({{"scale", 0.5}}), nullptr);
  EXPECT_EQ(CardFaceCache::bitmapCount(), 1u) << "the newest stays even over the budget";
  CardFaceCache::clearBitmapDataCache();
  EXPECT_EQ(CardFaceCache::bitmapBytes(), 0u);
  // The budget is static, so a small one left behind would make later tests lose their faces
  // early.
  CardFaceCache::setBitmapBudget(CardFaceCache::kBitmapBudgetBytes);
}

// A clip holds its card's art: a battle's close-ups each drew one, and all stayed for the battle.
TEST_F(CardFaceTest, OnlyTheLastDrawnClipIsKept) {
  Json other = fireballRow();
  other["code"] = "other";
  Card card(fireballRow()), second(other);
  auto half = card.getCardBitmapData({{"scale", 0.5}});
  // The texture face needs a clip under another key, and as only one clip is kept, the plain clip
  // of the same card has to go.
  card.getCardBitmapData({{"texture", true}});
  EXPECT_EQ(CardFaceCache::cardCount(), 1u);
  EXPECT_EQ(CardFaceCache::getCachedCard("fireball", {}), nullptr) << "the texture face's clip replaced it";
  second.getCardBitmapData();
  auto clip = CardFaceCache::getCachedCard("other", {});
  ASSERT_NE(clip, nullptr);
  // The quarter size is not among the kept bitmaps and must be drawn, but the clip's key has no
  // size in it, so the clip at hand is used.
  second.getCardBitmapData({{"scale", 0.25}});
  EXPECT_EQ(CardFaceCache::getCachedCard("other", {}), clip) << "another size of the last card reuses it";
  EXPECT_FALSE(half->disposed()) << "the faces drawn from a clip outlive it";
  EXPECT_EQ(half->width(), 165);
  // Only the half size of this card was kept as a bitmap, so the full size has to be drawn, and
  // that needs the clip dropped above.
  EXPECT_EQ(card.getCardBitmapData()->width(), 330) << "the first card's clip is drawn again";
}

// A display object has one parent at a time. If both callers were given the same sprite, adding it
// to the second place would remove it from the first, so only the bitmap data is shared.
TEST_F(CardFaceTest, SpritesShareTheFaceButEachCallerHoldsItsOwn) {
  Card card(fireballRow());
  auto first = card.getCardSprite();
  auto second = card.getCardSprite();
  ASSERT_NE(first, second);
  auto a = std::dynamic_pointer_cast<Bitmap>(first->getChildAt(0));
  auto b = std::dynamic_pointer_cast<Bitmap>(second->getChildAt(0));
  EXPECT_EQ(a->bitmapData(), b->bitmapData());
  uiLayer()->addChild(first);
  auto holder = Sprite::create();
  holder->addChild(second);
  EXPECT_EQ(first->parent(), uiLayer()) << "a second caller does not take the face away";
  CardFaceCache::clearCardCache();
  EXPECT_FALSE(a->bitmapData()->disposed()) << "a face on show outlives the cache";

  auto bitmapSprite = card.getCardBitmapSprite({{"scale", 0.5}});
  // Detaching has to come before the disposal. It takes the shared bitmap data out of the sprite,
  // so that disposing the sprite cannot reach the picture the cache hands to others.
  Card::deattachCardBitmapData(bitmapSprite);
  ClipUtil::disposeDisplayObject(*bitmapSprite);
  auto cached = card.getCardBitmapData({{"scale", 0.5}});
  EXPECT_FALSE(cached->disposed());
  auto again = std::dynamic_pointer_cast<Bitmap>(card.getCardBitmapSprite({{"scale", 0.5}})->getChildAt(0));
  EXPECT_EQ(again->bitmapData(), cached);
}

TEST_F(CardFaceTest, TexturesAreOnePerCodeUntilCleared) {
  // Must be set before the first request, since the texture is then kept by code. The face becomes
  // 165 x 225, and the larger side goes up to 256 for both sides of the square.
  AppManager::settings().textureDownscale = 0.5;
  Card card(fireballRow());
  auto texture = card.getCardTexture();
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture, Card(fireballRow()).getCardTexture());
  EXPECT_EQ(texture->picture->width(), 256) << "the larger side 225 takes the next power of two";
  EXPECT_EQ(texture->picture->height(), 256);
  CardFaceCache::clearTextureCache();
  EXPECT_NE(card.getCardTexture(), texture);
  AppManager::settings().textureDownscale = 1;
}

// The hand (scale 0.5), the close-up (full size) and the texture face, side by side.
BitmapDataPtr sizesStrip(const Card& card) {
  // The width is the three pictures plus four gaps of 10, which makes 1047. The texture is 512
  // high at full size, since 450 goes up to the next power of two, and it fills the strip's whole
  // height.
  auto strip = BitmapData::create(165 + 330 + 512 + 40, 512, true, 0xFF202020);
  double x = 10;
  // The pictures start at x 10, 185 and 525, so the texture ends at 1037 and leaves the last gap
  // of 10.
  for (const auto& face : {card.getCardBitmapData({{"scale", 0.5}}), card.getCardBitmapData()}) {
    strip->draw(*face, {.matrix = Matrix::translation(x, 10)});
    x += face->width() + 10;
  }
  strip->draw(*card.getCardTexture()->picture, {.matrix = Matrix::translation(x, 0)});
  return strip;
}

TEST_F(CardFaceTest, FacesAtTheirSizesForTwoFrames) {
  Card wood(fireballRow());
  Json frostRow = fireballRow();
  // Without a code of its own this card would be handed the wood card's kept pictures.
  frostRow["code"] = "frost_fireball";
  frostRow["frame"] = "frost";
  frostRow["buff"] = 1;
  // Replaces the whole attribute object, so the duration is gone and the cost is 0: the frost face
  // covers a card without badges, the wood face one with both.
  frostRow["attributes"] = {{"heal", 3},   {"absorb", 2}, {"attack", 4},
                            {"damage", 1}, {"poison", 1}, {"cost_ep", 0}};
  Card frost(frostRow);
  EXPECT_TRUE(test::matchesGolden(*sizesStrip(wood), "game/card/golden", "card-faces-wood"));
  EXPECT_TRUE(test::matchesGolden(*sizesStrip(frost), "game/card/golden", "card-faces-frost"));
}

}  // namespace
}  // namespace qv
