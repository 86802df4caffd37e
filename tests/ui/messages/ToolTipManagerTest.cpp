/*
 * Registers tips on display objects and follows them from text lookup to removal. A key is
 * resolved through the text table, placeholders are filled in, and the resulting tip is kept per
 * target until it is replaced, removed, or its target has left the stage. Tests hold on to the tip
 * pointer, so they can still ask whether it was destroyed after the manager has let it go. Time is
 * advanced by hand, which makes the hover delay and the late removal exact.
 */
#include "ui/messages/ToolTipManager.h"

#include <gtest/gtest.h>

#include "platform/display/DisplayEvents.h"
#include "platform/display/Sprite.h"
#include "ui/boxes/TableTexts.h"
#include "ui/controls/ControlTest.h"
#include "ui/popups/ToolTip.h"

namespace qv {
namespace {

class ToolTipManagerTest : public test::ControlTest {
 protected:
  ToolTipManagerTest() {
    // A list entry holds a title at position 0 and the tip text at position 1; a plain string is
    // the tip text itself.
    context().setTextSource(std::make_shared<test::TableTexts>(Json{
        {"tip_market", {"Market", "Buy packs and single cards"}},
        {"tip_plain", "Your deck"},
        {"tip_gold", {"Gold", "You hold %s gold and %s gems"}},
    }));
  }
  // The filled 40 x 40 square gives the pointer something to hit, and the sprite is already on the
  // ui layer when it is returned.
  std::shared_ptr<Sprite> target() {
    auto sprite = Sprite::create();
    sprite->graphics().beginFill(0x806040);
    sprite->graphics().drawRect(0, 0, 40, 40);
    sprite->graphics().endFill();
    uiLayer()->addChild(sprite);
    return sprite;
  }
  // The tip registered on the target, and its text.
  std::string contentOf(const DisplayObject& target) {
    auto tip = manager->tipOf(target);
    return tip ? tip->content() : "<none>";
  }
  std::shared_ptr<ToolTipManager> manager = ToolTipManager::create();
};

TEST_F(ToolTipManagerTest, TipTextsArePositionOneOfAListOrThePlainEntry) {
  EXPECT_EQ(ToolTipManager::tipText("tip_market"), "Buy packs and single cards");
  EXPECT_EQ(ToolTipManager::tipText("tip_plain"), "Your deck");
  EXPECT_EQ(ToolTipManager::getTipText("tip_missing"), std::nullopt);
  EXPECT_EQ(ToolTipManager::getTipText("tip_plain"), "Your deck");
}

// A placeholder without its argument shows a mark, never a raw "%s".
TEST_F(ToolTipManagerTest, PlaceholdersTakeTheArgumentsOrAMark) {
  auto gold = target();
  manager->tip(gold, "tip_gold");
  EXPECT_EQ(contentOf(*gold), "You hold \u2026 gold and \u2026 gems");
  // An array fills the placeholders in order. The bare 55 below fills the first one and leaves the
  // mark in the second.
  manager->tip(gold, "tip_gold", "", Json::array({120, 3}));
  EXPECT_EQ(contentOf(*gold), "You hold 120 gold and 3 gems");
  manager->tip(gold, "tip_gold", "", 55);
  EXPECT_EQ(contentOf(*gold), "You hold 55 gold and \u2026 gems");
}

TEST_F(ToolTipManagerTest, AKeyWithoutTextUsesTheFallbackElseGivesNoTip) {
  auto icon = target();
  manager->tip(icon, "tip_missing");
  // With neither a text nor a fallback nothing is registered, so the manager stays empty.
  EXPECT_EQ(manager->size(), 0u);
  manager->tip(icon, "tip_missing", "Close");
  EXPECT_EQ(contentOf(*icon), "Close");
  EXPECT_EQ(manager->tipOf(*icon)->target(), icon);
}

TEST_F(ToolTipManagerTest, ANewTipReplacesTheOldAndRemovalDisposesIt) {
  auto button = target();
  manager->tip(button, "tip_market");
  auto first = manager->tipOf(*button);
  manager->tip(button, "tip_plain");
  auto second = manager->tipOf(*button);
  EXPECT_TRUE(first->destroyed());
  EXPECT_EQ(manager->size(), 1u);
  manager->removeTip(button);
  EXPECT_TRUE(second->destroyed());
  EXPECT_EQ(manager->size(), 0u);
  // Removing a tip twice, or passing null, is allowed and changes nothing.
  manager->removeTip(button);
  manager->removeTip(nullptr);
  // The manager listens on the target for its removal from the stage; that listener must go
  // together with the tip.
  EXPECT_FALSE(button->hasEventListener(DisplayEvents::kRemovedFromStage));
}

TEST_F(ToolTipManagerTest, ATipGoesOnlyWhenItsTargetIsStillOffTheStageAFrameLater) {
  auto bar = Sprite::create();
  uiLayer()->addChild(bar);
  auto button = target();
  // The button now sits below the bar, so it can leave the stage either by itself or together with
  // its parent.
  bar->addChild(button);
  manager->tip(button, "tip_market");
  auto tip = manager->tipOf(*button);
  // A layout laying itself out again: its items leave and come back at once.
  bar->removeChild(button);
  bar->addChild(button);
  advanceMs(40);
  EXPECT_EQ(manager->tipOf(*button), tip);
  EXPECT_FALSE(tip->destroyed());
  // Leaving for good: the tip stays for the frame, then goes.
  bar->removeFromParent();
  // Here the bar was removed and the button kept its parent, yet the button is off the stage all
  // the same and its tip must follow.
  EXPECT_FALSE(tip->destroyed());
  advanceMs(40);
  EXPECT_EQ(manager->size(), 0u);
  EXPECT_TRUE(tip->destroyed());
}

TEST_F(ToolTipManagerTest, TheTipShowsAfterItsTargetIsHovered) {
  auto button = target();
  button->setPosition(100, 100);
  manager->tip(button, "tip_market");
  auto tip = manager->tipOf(*button);
  // The square covers 100 to 140 on both axes, so this point is its centre. The tip is due 1500 ms
  // later: still absent at 1499, rendered one millisecond after.
  stage().pointerMove(120, 120);
  advanceMs(1499);
  EXPECT_FALSE(tip->rendered());
  advanceMs(1);
  EXPECT_TRUE(tip->rendered());
  manager->removeTip(button);
}

}  // namespace
}  // namespace qv
