/*
 * Compares the name labels of the hand with the place each card takes up on the screen, in a full
 * table scene with glides and lifts switched on. Both sides are measured in the coordinates of the
 * UI layer, the label by its plate and the card by its footprint. A label is shown only while its
 * card lies at rest in the hand, so the tests play, lift, press and zoom cards and then ask
 * labelOf again, which gives null for a hidden one.
 */
#include "threeD/table/HandCardLabels.h"

#include <gtest/gtest.h>

#include "TableSceneFixture.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/text/TextField.h"
#include "threeD/table/OpponentMoves.h"

namespace qv {
namespace {

// The hand's name labels on the real table, 3D effects on so cards glide and lift.
class HandCardLabelsTest : public test::TableSceneTest {
 protected:
  void SetUp() override {
    AppManager::settings().allow3DEffects = true;
    Json cards = rows(100, 20);
    // The id makes each name different, and the common start is what the test can still look for
    // when a long name has been cut.
    for (auto& card : cards) card["name"] = "Ironbark Sentinel " + std::to_string(card.value("id", 0));
    begin(cards);
    drawThenStart(4, "attack");
    advanceMs(3000);  // the fade-in, the zoom and the draws have run
  }
  HandCardLabels& labels() { return *scene->handLabels(); }
  // The label's box on the UI layer.
  Rect shown(const TextField& text) { return text.parent()->getBounds(*uiLayer()); }
};

TEST_F(HandCardLabelsTest, EachHandCardWearsItsNameOverItsTitleAndTheLabelGoesWithTheCard) {
  auto hand = scene->cards("heroHand");
  ASSERT_EQ(hand.size(), 4u);
  Rect before;
  for (const auto& card : hand) {
    SCOPED_TRACE(card->name());
    auto label = labels().labelOf(*card);
    ASSERT_NE(label, nullptr);
    // Searching from position 0 backwards matches at the very start only, so this reads as "begins
    // with".
    EXPECT_EQ(label->text().rfind("Iron", 0), 0u) << label->text();
    EXPECT_GE(label->defaultTextFormat().size.value_or(0), HandCardLabels::kMinTextSize);
    const auto rect = HandCardLabels::footprint(*card);
    ASSERT_TRUE(rect);
    const Rect plate = shown(*label);
    EXPECT_GE(plate.x, rect->farLeft - 0.5);
    EXPECT_LE(plate.right(), rect->farRight + 0.5) << "within its own card";
    EXPECT_GE(plate.y, rect->bounds.y);
    EXPECT_LT(plate.bottom(), rect->bounds.y + rect->bounds.height / 2)
        << "over the title, at the card's top";
    EXPECT_GE(plate.x, before.right()) << "clear of the card before";
    EXPECT_LE(label->textWidth(), label->width()) << "the name fits, cut if need be";
    // Carried to the next turn of the loop, where the next label must begin to the right of this
    // one. This relies on the hand being listed from left to right.
    before = plate;
  }
  // Two steps up: from the text to its plate, and from there to the sprite holding the labels.
  auto holder = std::dynamic_pointer_cast<Sprite>(labels().labelOf(*hand[0])->parent()->parent());
  ASSERT_NE(holder, nullptr);
  EXPECT_FALSE(holder->mouseEnabled() || holder->mouseChildren()) << "a press goes to the card beneath";

  // The first card, u100, leaves the hand. The hand vector still holds it, so its label can be
  // asked for afterwards.
  swipe("heroHand", "u100");
  advanceMs(1500);
  EXPECT_EQ(labels().labelOf(*hand[0]), nullptr) << "played: no label off the hand";
  EXPECT_NE(labels().labelOf(*hand[1]), nullptr);
}

TEST_F(HandCardLabelsTest, ALabelHidesWhileItsCardIsLiftedOrPressedAndFollowsItsCardHome) {
  auto card = scene->cards("heroHand")[1];
  card->fly();
  // Still early in the lift, so the label must go when the lift begins and not when it ends.
  advanceMs(50);
  EXPECT_EQ(labels().labelOf(*card), nullptr) << "lifted";
  card->land();
  advanceMs(1000);
  ASSERT_NE(labels().labelOf(*card), nullptr) << "back on the table";
  card->setHighlighted(true);
  advanceMs(17);
  EXPECT_EQ(labels().labelOf(*card), nullptr) << "pressed";
  card->setHighlighted(false);
  advanceMs(17);
  EXPECT_NE(labels().labelOf(*card), nullptr);
}

TEST_F(HandCardLabelsTest, StillCardsRedrawNothingAndAMovedHandTakesItsLabelsAlong) {
  // The UI layer drawn by a renderer, as the screen draws it.
  auto drawn = Stage::create({.width = 1024, .height = 600});
  drawn->addChild(uiLayer());
  auto renderer = ScreenRenderer::create(drawn);
  // The first pass draws whatever is waiting. Without it and the one after the pause, the empty
  // result below could not be put down to the labels alone.
  renderer->renderFrame();
  advanceMs(1000);
  renderer->renderFrame();
  auto card = scene->cards("heroHand")[0];
  const Rect placed = shown(*labels().labelOf(*card));
  labels().update();
  EXPECT_TRUE(renderer->renderFrame().empty()) << "a pass over still cards draws nothing";

  scene->opponentMoves().zoomHand();
  advanceMs(1500);
  ASSERT_NE(labels().labelOf(*card), nullptr);
  const Rect moved = shown(*labels().labelOf(*card));
  // Adds the shift on both axes, so it does not matter which way the zoom carries the hand.
  EXPECT_GT(std::abs(moved.y - placed.y) + std::abs(moved.x - placed.x), 5) << "the label went with its card";
  const auto rect = HandCardLabels::footprint(*card);
  ASSERT_TRUE(rect);
  EXPECT_GE(moved.y, rect->bounds.y);
  EXPECT_LE(moved.right(), rect->farRight + 0.5);
}

}  // namespace
}  // namespace qv
