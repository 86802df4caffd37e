#include "ui/messages/ToolTipManager.h"

#include <gtest/gtest.h>

#include "platform/display/DisplayEvents.h"
#include "platform/display/Sprite.h"
#include "ui/boxes/TableTexts.h"
#include "ui/controls/ControlTest.h"
#include "ui/messages/HoverToolTip.h"
#include "ui/messages/ToolTipView.h"

namespace qv {
namespace {

// Records what the registry makes and disposes.
struct RecordedTip final : ToolTipView {
  explicit RecordedTip(std::string text) : content(std::move(text)) {}
  void dispose() override { disposed = true; }
  std::string content;
  bool disposed = false;
};

class ToolTipManagerTest : public test::ControlTest {
 protected:
  ToolTipManagerTest() {
    context().setTextSource(std::make_shared<test::TableTexts>(Json{
        {"tip_market", {"Market", "Buy packs and single cards"}},
        {"tip_plain", "Your deck"},
        {"tip_gold", {"Gold", "You hold %s gold and %s gems"}},
    }));
    manager->setFactory([this](const std::string& content, const std::shared_ptr<DisplayObject>&) {
      made.push_back(std::make_shared<RecordedTip>(content));
      return made.back();
    });
  }
  std::shared_ptr<Sprite> target() {
    auto sprite = Sprite::create();
    sprite->graphics().beginFill(0x806040);
    sprite->graphics().drawRect(0, 0, 40, 40);
    sprite->graphics().endFill();
    uiLayer()->addChild(sprite);
    return sprite;
  }
  std::shared_ptr<ToolTipManager> manager = ToolTipManager::create();
  std::vector<std::shared_ptr<RecordedTip>> made;
};

TEST_F(ToolTipManagerTest, TipTextsArePositionOneOfAListOrThePlainEntry) {
  EXPECT_EQ(ToolTipManager::tipText("tip_market"), "Buy packs and single cards");
  EXPECT_EQ(ToolTipManager::tipText("tip_plain"), "Your deck");
  EXPECT_EQ(ToolTipManager::getTipText("tip_missing"), std::nullopt);
  EXPECT_EQ(ToolTipManager::getTipText("tip_plain"), "Your deck");
}

TEST_F(ToolTipManagerTest, PlaceholdersTakeTheArgumentsOrNothing) {
  auto gold = target();
  manager->tip(gold, "tip_gold");
  EXPECT_EQ(made.back()->content, "You hold  gold and  gems");
  manager->tip(gold, "tip_gold", "", Json::array({120, 3}));
  EXPECT_EQ(made.back()->content, "You hold 120 gold and 3 gems");
  manager->tip(gold, "tip_gold", "", 55);
  EXPECT_EQ(made.back()->content, "You hold 55 gold and  gems");
}

TEST_F(ToolTipManagerTest, AKeyWithoutTextUsesTheFallbackElseGivesNoTip) {
  auto icon = target();
  manager->tip(icon, "tip_missing");
  EXPECT_EQ(manager->size(), 0u);
  EXPECT_TRUE(made.empty());
  manager->tip(icon, "tip_missing", "Close");
  EXPECT_EQ(made.back()->content, "Close");
  EXPECT_EQ(manager->tipOf(*icon), made.back());
}

TEST_F(ToolTipManagerTest, ANewTipReplacesTheOldAndRemovalDisposesIt) {
  auto button = target();
  manager->tip(button, "tip_market");
  manager->tip(button, "tip_plain");
  ASSERT_EQ(made.size(), 2u);
  EXPECT_TRUE(made[0]->disposed);
  EXPECT_EQ(manager->size(), 1u);
  manager->removeTip(button);
  EXPECT_TRUE(made[1]->disposed);
  EXPECT_EQ(manager->size(), 0u);
  manager->removeTip(button);
  manager->removeTip(nullptr);
  EXPECT_FALSE(button->hasEventListener(DisplayEvents::kRemovedFromStage));
}

TEST_F(ToolTipManagerTest, LeavingTheStageRemovesTheTip) {
  auto bar = Sprite::create();
  uiLayer()->addChild(bar);
  auto button = target();
  bar->addChild(button);
  manager->tip(button, "tip_market");
  bar->removeFromParent();
  EXPECT_EQ(manager->size(), 0u);
  EXPECT_TRUE(made.back()->disposed);
}

TEST_F(ToolTipManagerTest, ThePlainToolTipShowsAfterOneAndAHalfSecondsOfHovering) {
  manager->setFactory(nullptr);
  auto button = target();
  button->setPosition(100, 100);
  manager->tip(button, "tip_market");
  auto tip = std::dynamic_pointer_cast<HoverToolTip>(manager->tipOf(*button));
  ASSERT_TRUE(tip);
  stage().pointerMove(120, 120);
  advanceMs(1499);
  EXPECT_FALSE(tip->shown());
  advanceMs(1);
  ASSERT_TRUE(tip->shown());
  EXPECT_EQ(tip->bubble()->parent(), uiLayer());
  EXPECT_GT(tip->bubble()->y(), 140) << "under its target";
  stage().pointerMove(500, 500);
  EXPECT_FALSE(tip->shown());
  stage().pointerMove(120, 120);
  advanceMs(700);
  stage().pointerDown(120, 120);
  advanceMs(1000);
  EXPECT_FALSE(tip->shown()) << "a press cancels the wait";
  manager->removeTip(button);
}

}  // namespace
}  // namespace qv
