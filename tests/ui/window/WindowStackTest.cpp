/*
 * Checks the stack that keeps open windows and flying texts alive, and its report of windows that
 * outlast the section they were opened in. Windows are named through their sprite, and the
 * report's text is searched for that name. Warnings are caught with a log sink set inside the
 * test.
 */
#include "ui/window/WindowStack.h"

#include <gtest/gtest.h>

#include "core/section/SectionManager.h"
#include "platform/display/Sprite.h"
#include "platform/log/Log.h"
#include "ui/TestSections.h"
#include "ui/UiTestFixture.h"
#include "ui/app/UiRegistration.h"
#include "ui/effects/FlyText.h"
#include "ui/window/Window.h"

namespace qv {
namespace {

class WindowStackTest : public test::UiTest {
 protected:
  // The sinks refer to vectors local to a test, so one left in place would write into a vector
  // that no longer exists.
  ~WindowStackTest() override { Log::setSink(nullptr); }
  void enter(const std::string& section) {
    SectionManager::moveToSection(section);
    advanceMs(100);
  }
  static std::shared_ptr<Window> window(const std::string& name) {
    auto visual = Sprite::create();
    visual->setName(name);
    Window::Config config;
    config.visual = visual;
    auto opened = Window::create(config);
    opened->doLayout();
    return opened;
  }
  WindowStack& stack() { return WindowStack::current(); }
  test::TestSections sections{"GameLogin", "GamePage"};
};

TEST_F(WindowStackTest, HoldsWhatIsOnScreenUntilItIsDestroyed) {
  // The returned pointer is dropped at the end of this statement, so from here on the stack is
  // what owns the window.
  std::weak_ptr<Window> opened = window("news");
  ASSERT_FALSE(opened.expired()) << "the stack keeps a window its caller dropped";
  EXPECT_EQ(stack().windows().size(), 1u);
  opened.lock()->destroy();
  EXPECT_TRUE(opened.expired());
  EXPECT_TRUE(stack().windows().empty());

  FlyText::create({.position = Point{10, 10}, .text = "+2"})->fly();
  EXPECT_EQ(stack().flyingCount(), 1u);
  advanceMs(5100);
  EXPECT_EQ(stack().flyingCount(), 0u) << "a text lets go when its flight ends";
}

TEST_F(WindowStackTest, ASectionChangeReportsWhatTheOldSectionLeftOpen) {
  auto beforeAnySection = window("backdrop");
  enter("GameLogin");
  auto left = window("serverSelect");
  auto closing = window("closing");
  // Its fade-out outlasts the 100 ms spent in enter(), so this window is still on screen when the
  // report runs, but it is already closing and must not be named.
  closing->close();
  enter("GamePage");
  auto fresh = window("welcome");

  std::vector<std::string> warnings;
  Log::setSink([&](Log::Level level, std::string_view message) {
    if (level == Log::Level::Warning) warnings.emplace_back(message);
  });
  // Of the four windows just serverSelect counts: backdrop was opened before any section, closing
  // is on its way out, and welcome belongs to GamePage itself.
  auto outlived = stack().reportOutlived("GamePage");
  ASSERT_EQ(outlived.size(), 1u);
  EXPECT_NE(outlived[0].find("\"serverSelect\""), std::string::npos);
  EXPECT_NE(outlived[0].find("GameLogin"), std::string::npos);
  EXPECT_EQ(warnings.size(), 1u);
  for (const auto& w : {beforeAnySection, left, closing, fresh}) w->destroy();
}

TEST_F(WindowStackTest, TheRunningClientChecksAFrameAfterEachChange) {
  UiRegistration::install();
  UiContext::resetForTesting().setUiLayer(uiLayer());  // the fixture's own context again
  std::vector<std::string> warnings;
  Log::setSink([&](Log::Level level, std::string_view message) {
    if (level == Log::Level::Warning) warnings.emplace_back(message);
  });
  enter("GameLogin");
  auto left = window("serverSelect");
  // Nothing here asks for a report. After install() the section change alone has to bring the
  // warning, within the 100 ms that enter() lets pass.
  enter("GamePage");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("serverSelect"), std::string::npos);
  left->destroy();
}

}  // namespace
}  // namespace qv
