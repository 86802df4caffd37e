/*
 * Checks which window the back key reaches once UiRegistration::install has put its handler on
 * Main. The handler answers false while no modal window is open, which leaves the key to the
 * section, and true once a window has taken it. With two windows laid out, the newer one gets the
 * call and the older one hears nothing.
 */
#include "ui/app/UiRegistration.h"

#include <gtest/gtest.h>

#include "core/app/Main.h"
#include "platform/display/Shape.h"
#include "ui/UiTestFixture.h"
#include "ui/window/ModalWindow.h"

namespace qv {
namespace {

// A modal window whose visual is a plain 100 × 100 square, so it needs no skin.
class BackCounter : public ModalWindow {
 public:
  static std::shared_ptr<BackCounter> make() {
    std::shared_ptr<BackCounter> window(new BackCounter);
    auto shape = Shape::create();
    shape->graphics().beginFill(0x335577);
    shape->graphics().drawRect(0, 0, 100, 100);
    shape->graphics().endFill();
    Config config;
    config.visual = shape;
    window->configure(config);
    return window;
  }
  // Counts without closing, so both windows stay open and the counts show which one was chosen.
  void goBack() override { ++backs; }
  int backs = 0;
};

class UiRegistrationTest : public test::UiTest {
 protected:
  // The handler is static and would otherwise still be set when the next test in this process
  // runs.
  ~UiRegistrationTest() override { Main::modalBackHandler() = nullptr; }
};

TEST_F(UiRegistrationTest, BackGoesToTheNewestModalWindowOnly) {
  UiRegistration::install();
  UiContext::resetForTesting().setUiLayer(uiLayer());  // the fixture's own context again
  ASSERT_TRUE(Main::modalBackHandler());
  EXPECT_FALSE(Main::modalBackHandler()()) << "no window: the section takes it";
  auto older = BackCounter::make();
  auto newer = BackCounter::make();
  older->doLayout();
  newer->doLayout();
  EXPECT_TRUE(Main::modalBackHandler()());
  EXPECT_EQ(newer->backs, 1);
  EXPECT_EQ(older->backs, 0);
  newer->destroy();
  older->destroy();
}

}  // namespace
}  // namespace qv
