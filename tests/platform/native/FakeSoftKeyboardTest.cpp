/*
 * The fake keyboard is opened and closed by request or directly by a test, and its rectangle and
 * events are checked after each change.
 */
#include "platform/native/FakeSoftKeyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

TEST(FakeSoftKeyboardTest, OpensOverItsRectangleAndClosesToATopOfZero) {
  FakeSoftKeyboard keyboard({.openRect = {0, 500, 1280, 300}});
  std::vector<std::string> seen;
  auto on = keyboard.on(SoftKeyboardEvent::ACTIVATE, [&](SoftKeyboardEvent& e) { seen.push_back(e.type()); });
  auto off =
      keyboard.on(SoftKeyboardEvent::DEACTIVATE, [&](SoftKeyboardEvent& e) { seen.push_back(e.type()); });
  ASSERT_TRUE(keyboard.rect());
  EXPECT_EQ(keyboard.rect()->y, 0);  // closed: a rectangle whose top is 0
  keyboard.requestShow();
  // Repeating a request changes nothing: the two shows and two hides yield one event each.
  keyboard.requestShow();
  EXPECT_EQ(keyboard.rect(), (PixelRect{0, 500, 1280, 300}));
  keyboard.requestHide();
  keyboard.requestHide();
  EXPECT_EQ(keyboard.rect(), PixelRect{});
  EXPECT_EQ(seen, (std::vector<std::string>{"softKeyboardActivate", "softKeyboardDeactivate"}));
}

TEST(FakeSoftKeyboardTest, ATestCanOpenItOverAnotherRectangle) {
  FakeSoftKeyboard keyboard({.openRect = {0, 500, 1280, 300}});
  // Opening directly needs no show request and uses the rectangle given here in place of the
  // configured one.
  keyboard.open({0, 420, 1280, 380});
  EXPECT_TRUE(keyboard.isOpen());
  EXPECT_EQ(keyboard.rect()->y, 420);
}

}  // namespace
}  // namespace qv
