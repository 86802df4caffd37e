/*
 * Moves the stage's focus between objects and watches a fake keyboard open and close.
 * SoftKeyboardFocus is built on the stage and the keyboard before the first focus change, and from
 * then on setFocus() is the only thing the test drives.
 */
#include "platform/native/SoftKeyboardFocus.h"

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/native/FakeSoftKeyboard.h"

namespace qv {
namespace {

TEST(SoftKeyboardFocusTest, OpensForFieldsThatAskAndClosesWhenTheFocusLeavesThem) {
  auto stage = Stage::create({.width = 400, .height = 300});
  auto keyboard = std::make_shared<FakeSoftKeyboard>(FakeSoftKeyboard::Config{{0, 200, 400, 100}});
  SoftKeyboardFocus focus(stage, keyboard);
  auto user = Sprite::create(), pass = Sprite::create(), button = Sprite::create();
  user->setNeedsSoftKeyboard(true);
  pass->setNeedsSoftKeyboard(true);
  for (const auto& object : {user, pass, button}) stage->addChild(object);

  // The button did not ask for a keyboard, so focusing it must leave the keyboard closed.
  stage->setFocus(button);
  EXPECT_FALSE(keyboard->isOpen());
  stage->setFocus(user);
  EXPECT_TRUE(keyboard->isOpen());
  stage->setFocus(pass);  // from one field to the next: the keyboard stays
  EXPECT_TRUE(keyboard->isOpen());
  stage->setFocus(button);
  EXPECT_FALSE(keyboard->isOpen());
  // Opens the keyboard again, so that clearing the focus has something to close.
  stage->setFocus(pass);
  stage->setFocus(nullptr);
  EXPECT_FALSE(keyboard->isOpen());
}

}  // namespace
}  // namespace qv
