/*
 * Checks where tabbed windows place their frame beside the tab strip, and how choosing a tab
 * drives the content cards. Windows are made through the fixture, which keeps them and destroys
 * them when a test ends. One case compares the geometry of three window kinds, the other follows a
 * selection from the tab list through layout to a later change.
 */
#include "ui/windows/TabbedWindow.h"

#include <gtest/gtest.h>

#include "platform/display/DisplayObjectContainer.h"
#include "ui/UiTestFixture.h"
#include "ui/button/Button.h"
#include "ui/layout/CardLayout.h"
#include "ui/layout/ListLayout.h"
#include "ui/panel/BorderPanel.h"
#include "ui/panel/Panel.h"
#include "ui/windows/FullScreenTabbedWindow.h"
#include "ui/windows/HomeWindow.h"

namespace qv {
namespace {

class TabbedWindowTest : public test::UiTest {
 protected:
  TabbedWindowTest() { context().setStage(800, 480); }
  // The tests leave their windows open. Destroying them here happens while the base fixture still
  // exists, because a base destructor runs after this body.
  ~TabbedWindowTest() override {
    for (auto& window : windows) window->destroy();
  }
  template <class W>
  std::shared_ptr<W> make() {
    auto window = W::create({});
    windows.push_back(window);
    return window;
  }
  std::vector<std::shared_ptr<Window>> windows;
};

struct Geometry {
  double x, y, frameWidth, frameHeight;
};

TEST_F(TabbedWindowTest, TheFrameStartsAfterTheTabStrip) {
  auto check = [](const std::shared_ptr<TabbedWindow>& window, Geometry g) {
    const auto& frame = window->border();
    EXPECT_DOUBLE_EQ(window->x(), g.x);
    EXPECT_DOUBLE_EQ(window->y(), g.y);
    EXPECT_DOUBLE_EQ(frame->x(), 120);
    EXPECT_DOUBLE_EQ(frame->width(), g.frameWidth);
    EXPECT_DOUBLE_EQ(frame->height(), g.frameHeight);
    // Background, frame and region all start 120 in, and are 120 narrower.
    EXPECT_EQ(frame->coverX(), 132);
    EXPECT_EQ(frame->regionX(), 140);
    // For the plain tabbed window this is 784 - 120 - 40 = 624: the strip goes first, then 20 on
    // either side of the region, which matches regionX being 20 past the frame.
    EXPECT_EQ(frame->regionWidth(), static_cast<int>(g.frameWidth - 120 - 40));
  };
  check(make<TabbedWindow>(), {8, 90, 784, 370});
  check(make<HomeWindow>(), {8, 90, 708, 370});
  check(make<FullScreenTabbedWindow>(), {2, 2, 796, 476});
  // This stays in force for windows made afterwards, so the case comes last. The window then
  // reaches 10 beyond the stage on every side: it starts at -10 and is 800 + 20 by 480 + 20.
  context().mutableDevice().setStageHeight(300);  // a low-resolution screen
  check(make<FullScreenTabbedWindow>(), {-10, -10, 820, 500});
}

TEST_F(TabbedWindowTest, ASelectedTabIsActiveAndItsContentShownFirst) {
  auto window = make<TabbedWindow>();
  // The preselected tab is the second one, so a window that simply opened its first tab would fail
  // here.
  window->setTabList({{"news", "News"}, {"rules", "Rules", true}, {"faq", "FAQ"}});
  std::map<std::string, std::shared_ptr<Panel>> pages;
  for (const char* id : {"news", "rules", "faq"}) {
    pages[id] = Panel::create({});
    window->addContent(id, pages[id]);
  }
  window->doLayout();
  EXPECT_EQ(window->selectedTab(), "rules");
  EXPECT_TRUE(window->cards()->getTrigger("rules")->active());
  EXPECT_FALSE(window->cards()->getTrigger("news")->active());
  EXPECT_TRUE(pages["rules"]->rendered());
  // A page is rendered when its tab is first shown, not when it is added; "faq" below goes the
  // same way.
  EXPECT_FALSE(pages["news"]->rendered());
  // The tabs stack in the strip, one unit apart, in their order.
  const auto& column = window->tabColumn();
  ASSERT_EQ(column->length(), 3);
  EXPECT_DOUBLE_EQ(column->x(), 0);
  EXPECT_DOUBLE_EQ(column->y(), 20);
  EXPECT_DOUBLE_EQ(column->width(), 128);
  const auto& tabs = column->items();
  EXPECT_DOUBLE_EQ(tabs[1]->y(), tabs[0]->y() + tabs[0]->height() + 1);
  window->selectTab("faq");
  EXPECT_EQ(window->selectedTab(), "faq");
  EXPECT_TRUE(pages["faq"]->rendered());
  EXPECT_TRUE(window->cards()->getTrigger("faq")->active());
  EXPECT_FALSE(window->cards()->getTrigger("rules")->active());
}

}  // namespace
}  // namespace qv
