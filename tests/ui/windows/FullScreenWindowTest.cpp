/*
 * Checks the frame of full-screen windows and when they hide and restore the main bars of the
 * section beneath. The test section logs its bar calls into the same trace as the window's events,
 * so one list shows the order of both. The plain window brings the bars back as closing starts,
 * the tabbed one once it has closed.
 */
#include "ui/windows/FullScreenWindow.h"

#include <gtest/gtest.h>

#include "core/section/NamedRegistry.h"
#include "core/section/SectionManager.h"
#include "ui/UiTestFixture.h"
#include "ui/panel/BorderPanel.h"
#include "ui/windows/FullScreenTabbedWindow.h"
#include "ui/windows/MainBars.h"

namespace qv {
namespace {

using SectionRegistry = NamedRegistry<BaseSection, BaseSection::Config>;

class LobbySection : public BaseSection, public MainBars {
 public:
  LobbySection(const Config& config, std::vector<std::string>* log) : BaseSection(config), log_(log) {}
  void hideMainBars() override { log_->push_back("hide bars"); }
  void showMainBars() override { log_->push_back("show bars"); }

 private:
  // Not owned: it points into the fixture's trace, which has to outlive the section.
  std::vector<std::string>* log_;
};

class FullScreenWindowTest : public test::UiTest {
 protected:
  FullScreenWindowTest() {
    context().setStage(800, 480);
    SectionManager::resetForTesting();
    // Both sections can hide their bars, so when GameTable's bars are left alone the reason is the
    // section's name and not a lack of bars.
    for (const char* name : {"GamePage", "GameTable"})
      SectionRegistry::add(
          std::string(BaseSection::kClassPrefix) + name,
          [this](const BaseSection::Config& c) { return std::make_shared<LobbySection>(c, &trace.events); });
  }
  // The body runs before the members are destroyed, so sections and factories that point into
  // trace are let go while it still exists.
  ~FullScreenWindowTest() override {
    SectionRegistry::resetForTesting();
    SectionManager::resetForTesting();
  }
  void enter(const char* section) {
    SectionManager::moveToSection(section);
    advanceMs(100);
  }
  template <class W>
  std::shared_ptr<W> open() {
    Window::Config config;
    // These marks come ahead of the window's own bar handling for the same event, which is why
    // "opened" is expected before "hide bars".
    config.callbacks = {{"onOpen", {trace.mark("opened")}},
                        {"onStartClose", {trace.mark("closing")}},
                        {"onClose", {trace.mark("closed")}}};
    auto window = W::create(config);
    window->doLayout();
    return window;
  }
  test::Trace trace;
};

TEST_F(FullScreenWindowTest, TheFrameLiesJustOutsideTheStage) {
  auto window = FullScreenWindow::create({});
  EXPECT_DOUBLE_EQ(window->x(), -20);
  EXPECT_DOUBLE_EQ(window->y(), -20);
  // The frame reaches 20 beyond the stage on each side: 800 + 40 wide and 480 + 40 high.
  EXPECT_DOUBLE_EQ(window->border()->width(), 840);
  EXPECT_DOUBLE_EQ(window->border()->height(), 520);
  // The content region covers the whole width and the height plus 2 above and below.
  EXPECT_EQ(window->border()->regionX() - 20, 0);
  EXPECT_EQ(window->border()->regionWidth(), 800);
  // The region is measured from the border's corner, so 20 is taken off to get stage coordinates.
  // Two extra above and below make 480 + 4 = 484.
  EXPECT_EQ(window->border()->regionY() - 20, -2);
  EXPECT_EQ(window->border()->regionHeight(), 484);
  window->destroy();
}

TEST_F(FullScreenWindowTest, OnTheLobbyTheBarsGoAfterTheFadeInAndReturnWhenClosingStarts) {
  enter("GamePage");
  auto window = open<FullScreenWindow>();
  EXPECT_TRUE(window->onLobby());
  advanceMs(300);
  // At 300 ms the fade-in is still running, and the bars must stay until it is over.
  EXPECT_TRUE(trace.events.empty());
  advanceMs(200);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"opened", "hide bars"}));
  window->close();
  // Read before any time passes, so the bars return inside close() itself.
  EXPECT_EQ(trace.events.back(), "show bars");
  advanceMs(500);
  EXPECT_EQ(trace.events,
            (std::vector<std::string>{"opened", "hide bars", "closing", "show bars", "closed"}));
}

TEST_F(FullScreenWindowTest, TheTabbedOneBringsTheBarsBackOnlyAfterItsFadeOut) {
  enter("GamePage");
  auto window = open<FullScreenTabbedWindow>();
  advanceMs(500);
  window->close();
  // The bars are still away here; bringing them back now would show them during the fade-out.
  EXPECT_EQ(trace.events.back(), "closing");
  advanceMs(500);
  EXPECT_EQ(trace.events,
            (std::vector<std::string>{"opened", "hide bars", "closing", "closed", "show bars"}));
}

TEST_F(FullScreenWindowTest, AwayFromTheLobbyTheBarsAreLeftAlone) {
  enter("GameTable");
  auto plain = open<FullScreenWindow>();
  auto tabbed = open<FullScreenTabbedWindow>();
  EXPECT_FALSE(plain->onLobby());
  advanceMs(500);
  plain->close();
  tabbed->close();
  advanceMs(500);
  // Two windows write into one trace, so the check looks for the word in every entry instead of
  // comparing a fixed order.
  for (const auto& event : trace.events) EXPECT_EQ(event.find("bars"), std::string::npos) << event;
}

}  // namespace
}  // namespace qv
