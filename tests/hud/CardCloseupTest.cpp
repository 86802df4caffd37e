/*
 * Checks the card close-ups through CardCloseup's static list of open ones, which the tests share
 * and therefore empty again when they end. Cards go in through open(). They leave by a section
 * change, the limit of ten, a reopening of the same card, a timer or a click. Leaving has two
 * stages: a close-up counts as closed and drops off the list at once, while destroyed() is looked
 * at after the fake clock has run on. The later tests follow a face's pixels in CardFaceCache and
 * the tip targets laid over the face.
 */
#include "hud/closeup/CardCloseup.h"

#include <gtest/gtest.h>

#include "core/section/NamedRegistry.h"
#include "core/section/SectionManager.h"
#include "game/card/Card.h"
#include "game/card/CardFaceCache.h"
#include "hud/HudRegistration.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/UiTestFixture.h"

namespace qv {
namespace {

// Reports itself displayed within displaySection() itself, so a move to this section needs no
// animation or loading to finish. The base call comes first because it takes over the callback and
// the parameters.
class StillSection : public BaseSection {
 public:
  using BaseSection::BaseSection;
  void displaySection(Callback callback, Args params) override {
    BaseSection::displaySection(std::move(callback), std::move(params));
    sectionDisplayed();
  }
};

class CardCloseupTest : public test::UiTest {
 protected:
  // The manager is reset before the stub section is registered, so nothing from an earlier test is
  // the current section. The tests move to "Any", while the registered key carries the full
  // prefix.
  CardCloseupTest() {
    SectionManager::resetForTesting();
    NamedRegistry<BaseSection, BaseSection::Config>::add(
        "quarvyn.section.Any",
        [](const BaseSection::Config& c) { return std::make_shared<StillSection>(c); });
  }
  // Both registries are static. Without the resets the stub would stay registered for the tests
  // that follow.
  ~CardCloseupTest() override {
    SectionManager::resetForTesting();
    NamedRegistry<BaseSection, BaseSection::Config>::resetForTesting();
  }
};

TEST_F(CardCloseupTest, ASectionChangeClosesEveryCloseUpOldestFirst) {
  HudRegistration::install();
  HudRegistration::install();  // once, however often it runs
  // The first move happens before any close-up exists, so the second move below is the change that
  // closes them.
  SectionManager::moveToSection("Any");
  advanceMs(100);
  std::vector<std::string> closed;
  auto first = CardCloseup::open({.card = std::make_shared<Card>(Json{{"name", "Fireball"}})});
  auto second = CardCloseup::open({.card = std::make_shared<Card>(Json{{"name", "Frost"}})});
  // The callbacks write into closed by reference. It is declared before the two close-ups and so
  // outlives these local pointers.
  first->callbackManager().bind("onStartClose", Callback([&] { closed.push_back("Fireball"); }));
  second->callbackManager().bind("onStartClose", Callback([&] { closed.push_back("Frost"); }));
  EXPECT_EQ(CardCloseup::openCount(), 2u);
  // Moving to the section already shown counts as a change too. The clock does not run before the
  // next two checks, so the callbacks fire and the list empties inside this call.
  SectionManager::moveToSection("Any");
  EXPECT_EQ(closed, (std::vector<std::string>{"Fireball", "Frost"}));
  EXPECT_EQ(CardCloseup::openCount(), 0u);
  advanceMs(1000);
  EXPECT_TRUE(first->destroyed());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

class CardCloseupRegistryTest : public test::UiTest {
 protected:
  // Runs before the base fixture is torn down. closeAll() empties the shared list, and the extra
  // second lets the closing finish while the UI still exists.
  ~CardCloseupRegistryTest() override {
    CardCloseup::closeAll();
    advanceMs(1000);
  }
  // Each call makes a new Card object, so two calls with one name give two different cards to the
  // check for "the same card object".
  static std::shared_ptr<Card> card(const std::string& name) {
    return std::make_shared<Card>(Json{{"name", name}, {"code", name}});
  }
};

TEST_F(CardCloseupRegistryTest, TenStayOpenTheEleventhClosesTheOldestAndACardIsShownOnce) {
  std::vector<std::shared_ptr<CardCloseup>> opened;
  // Opens c0 to c10. The eleventh opening pushes out c0 and leaves c1 to c10, so opened[1] is now
  // the oldest.
  for (int i = 0; i < 11; ++i) opened.push_back(CardCloseup::open({.card = card("c" + std::to_string(i))}));
  EXPECT_EQ(CardCloseup::openCount(), 10u);
  EXPECT_TRUE(opened.front()->closed());
  EXPECT_EQ(CardCloseup::openCloseups().front(), opened[1]);

  const auto again = opened[3]->card();
  // Replacing c3 takes one out and puts one in: 10 - 1 + 1 = 10. The limit is not passed, so c1
  // stays open and is still the one closeFirst() takes next.
  auto replaced = CardCloseup::open({.card = again});
  EXPECT_TRUE(opened[3]->closed()) << "the same card object again: the old close-up goes";
  EXPECT_EQ(CardCloseup::openCloseups().back(), replaced);
  EXPECT_EQ(CardCloseup::openCount(), 10u);

  CardCloseup::closeFirst();
  EXPECT_TRUE(opened[1]->closed());
  CardCloseup::closeAll();
  EXPECT_EQ(CardCloseup::openCount(), 0u);
}

TEST_F(CardCloseupRegistryTest, ATimedCloseUpClosesAfterFiveSecondsAndAClickClosesAny) {
  auto timed = CardCloseup::open({.card = card("drawn"), .enableTimer = true});
  auto plain = CardCloseup::open({.card = card("zoomed")});
  // 4999 ms and then 1 ms pin the limit to exactly 5000 ms. The close-up opened without
  // enableTimer outlives it and needs the click.
  advanceMs(4999);
  EXPECT_FALSE(timed->closed());
  advanceMs(1);
  EXPECT_TRUE(timed->closed());
  EXPECT_FALSE(plain->closed());
  MouseEvent tap(MouseEvent::kClick, true);
  plain->face()->dispatchEvent(tap);
  EXPECT_TRUE(plain->closed());
  advanceMs(1000);
  EXPECT_TRUE(plain->destroyed());
}

TEST_F(CardCloseupRegistryTest, TheFacesShareTheCardCachePixelsAndNeverFreeThem) {
  auto shown = card("shared");
  auto first = CardCloseup::open({.card = shown});
  auto hint = shown->getCardBitmapSprite({{"scale", 1}});  // another user of the same face
  first->close();
  advanceMs(1000);
  // The close-up has to be really gone first. Otherwise the pixels could be intact merely because
  // its face still used them.
  ASSERT_TRUE(first->destroyed());
  auto bitmap = std::dynamic_pointer_cast<Bitmap>(hint->getChildAt(0));
  ASSERT_TRUE(bitmap && bitmap->bitmapData());
  EXPECT_FALSE(bitmap->bitmapData()->disposed()) << "the other user still shows them";
}

// The tutorial's lesson on a card's figures points at them: the face is one picture, so the
// close-up offers marks over where the card front draws its energy, duration and parameters.
TEST_F(CardCloseupRegistryTest, ACloseUpOffersItsFiguresAsTipTargetsOverItsFace) {
  auto shown = CardCloseup::open({.card = card("figures")});
  advanceMs(1000);
  const auto parts = shown->faceParts();
  // The whole card plus the three figures tested below.
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts.at("card"), shown->face());
  // The face and the marks are all measured in the UI layer's coordinates. Bounds taken in each
  // object's own parent could not be compared.
  const Rect face = shown->face()->getBounds(*uiLayer());
  Rect previous;
  for (const char* figure : {"energy_cost", "duration", "iconsHolder"}) {
    SCOPED_TRACE(figure);
    ASSERT_TRUE(parts.contains(figure));
    const Rect mark = parts.at(figure)->getBounds(*uiLayer());
    EXPECT_FALSE(mark.isEmpty());
    EXPECT_TRUE(face.intersects(mark)) << "over the face";
    EXPECT_GE(mark.top(), previous.top()) << "energy at the top, the parameters at the bottom";
    previous = mark;
  }
}

// A battle's close-ups each left a full face in the cache; it goes with its close-up, and the
// next opening draws it again at the same size.
TEST_F(CardCloseupRegistryTest, AClosedCloseUpsFaceLeavesTheCacheAndIsDrawnAgainOnTheNextOpening) {
  auto shown = card("looked");
  // The cache is shared, so the test compares with the count at its start and does not expect
  // fixed totals.
  const std::size_t before = CardFaceCache::bitmapCount();
  auto first = CardCloseup::open({.card = shown});
  // Read while the first close-up is open, to be compared with the face drawn anew after this one
  // has left the cache.
  const double width = first->face()->width();
  EXPECT_EQ(CardFaceCache::bitmapCount(), before + 1);
  first->close();
  advanceMs(1000);
  ASSERT_TRUE(first->destroyed());
  EXPECT_EQ(CardFaceCache::bitmapCount(), before);
  auto again = CardCloseup::open({.card = shown});
  EXPECT_DOUBLE_EQ(again->face()->width(), width);
  EXPECT_EQ(CardFaceCache::bitmapCount(), before + 1);
}

}  // namespace
}  // namespace qv
