/*
 * Drives the stage as a user would, with keys, text and presses, and checks which object holds the
 * focus afterwards. The fixture puts input fields on the stage, and the order of its calls becomes
 * the display order that Tab follows when no field has an index. Keys are sent to the focused
 * object and bubble to the stage, where a listener can still prevent their effect.
 */
#include "platform/display/FocusManager.h"

#include <gtest/gtest.h>

#include "platform/display/FocusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

class FocusManagerTest : public test::VirtualLoopTest {
 protected:
  StagePtr stage = Stage::create({.width = 400, .height = 300});

  // A tabIndex of -1 means none. Fields are 20 high, so the tests that place them 30 apart leave a
  // gap between them.
  TextFieldPtr input(const std::string& name, double y, int tabIndex = -1) {
    auto field = TextField::create();
    field->setName(name);
    field->setType(TextField::Type::Input);
    field->setPosition(0, y);
    field->setHeight(20);
    field->setTabIndex(tabIndex);
    stage->addChild(field);
    return field;
  }
  std::string focusName() {
    auto focus = stage->focus();
    return focus ? focus->name() : "none";
  }
};

TEST_F(FocusManagerTest, TabOrderByTabIndexElseDisplayOrder) {
  auto a = input("a", 0), b = input("b", 30), c = input("c", 60);
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) {
    stage->keyDown(KeyCode::kTab);
    order.push_back(focusName());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "a"}));
  c->setTabIndex(1);
  a->setTabIndex(2);  // b has no index: with indexes in use it drops out
  order.clear();
  // The focus is still on a from the fourth press above, and a is now last in the order, so the
  // first Tab here wraps round to c.
  for (int i = 0; i < 3; ++i) {
    stage->keyDown(KeyCode::kTab);
    order.push_back(focusName());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"c", "a", "c"}));
  stage->keyDown(KeyCode::kTab, 0, {.shift = true});
  EXPECT_EQ(focusName(), "a");
}

TEST_F(FocusManagerTest, HiddenAndClosedBranchesLeaveTheTabOrder) {
  auto a = input("a", 0);
  auto group = Sprite::create();
  stage->addChild(group);
  auto inside = TextField::create();
  inside->setType(TextField::Type::Input);
  group->addChild(inside);
  // Counts the two fields only; the group is a plain container and takes no place itself.
  EXPECT_EQ(stage->focusManager().tabOrder().size(), 2u);
  group->setTabChildren(false);
  EXPECT_EQ(stage->focusManager().tabOrder().size(), 1u);
  a->setVisible(false);
  EXPECT_TRUE(stage->focusManager().tabOrder().empty());
}

TEST_F(FocusManagerTest, PressingMovesTheFocusAndRaisesFocusEvents) {
  auto a = input("a", 0), b = input("b", 30);
  std::vector<std::string> log;
  auto s1 = a->on(FocusEvent::kFocusIn, [&](FocusEvent&) { log.push_back("in a"); });
  auto s2 = a->on(FocusEvent::kFocusOut, [&](FocusEvent& e) {
    log.push_back("out a to " + (e.relatedObject() ? e.relatedObject()->name() : std::string("none")));
  });
  stage->pointerDown(10, 5);
  EXPECT_EQ(focusName(), "a");
  EXPECT_TRUE(a->focused());
  stage->pointerDown(10, 35);
  EXPECT_EQ(focusName(), "b");
  stage->pointerDown(10, 200);  // empty stage
  EXPECT_EQ(focusName(), "none");
  // The related object of a focus-out event is the one gaining the focus. The later loss from b to
  // nothing leaves no entry, as only a has listeners.
  EXPECT_EQ(log, (std::vector<std::string>{"in a", "out a to b"}));
}

TEST_F(FocusManagerTest, KeysGoToTheFocusAndPreventingStopsTheirEffect) {
  auto a = input("a", 0);
  stage->setFocus(a);
  stage->textInput("hi");
  EXPECT_EQ(a->text(), "hi");
  std::vector<int> heard;
  auto s = stage->on(KeyboardEvent::kKeyDown, [&](KeyboardEvent& e) {
    heard.push_back(e.keyCode());
    if (e.keyCode() == KeyCode::kBackspace && e.shiftKey()) e.preventDefault();
  });
  EXPECT_FALSE(stage->keyDown(KeyCode::kBackspace, 0, {.shift = true}));
  EXPECT_EQ(a->text(), "hi") << "prevented: no editing";
  // The listener prevents Backspace only with shift, so this one deletes the last character.
  EXPECT_TRUE(stage->keyDown(KeyCode::kBackspace));
  EXPECT_EQ(a->text(), "h");
  EXPECT_EQ(heard, (std::vector<int>{KeyCode::kBackspace, KeyCode::kBackspace}))
      << "keys bubble to the stage";
}

TEST_F(FocusManagerTest, FocusLeavesWithTheObject) {
  auto a = input("a", 0);
  stage->setFocus(a);
  EXPECT_TRUE(stage->wantsTextInput());
  a->removeFromParent();
  EXPECT_EQ(focusName(), "none");
  EXPECT_FALSE(stage->wantsTextInput());
  stage->setFocus(a);
  EXPECT_EQ(focusName(), "none") << "an object off the stage cannot take the focus";
}

}  // namespace
}  // namespace qv
