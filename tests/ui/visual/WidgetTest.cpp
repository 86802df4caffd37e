/*
 * Checks how a widget is placed against the stage or a sibling and how those placements are
 * repeated when the display changes. The recorded placement calls set the position at once and add
 * entries to positionCalls(); a display-state event later replays them against the new stage.
 * Setters such as setY() leave no entry. Margins are given as top, right, bottom, left, which the
 * expected sums depend on.
 */
#include "ui/visual/Widget.h"

#include <gtest/gtest.h>

#include "core/events/GameEvent.h"
#include "platform/display/Shape.h"
#include "ui/UiTestFixture.h"

namespace qv {
namespace {

class WidgetTest : public test::UiTest {
 protected:
  WidgetTest() { context().setStage(1000, 600); }

  std::shared_ptr<Widget> widget(double w, double h, InsetsSpec margin = {}) {
    auto shape = Shape::create();
    shape->graphics().beginFill(0x336699);
    shape->graphics().drawRect(0, 0, w, h);
    shape->graphics().endFill();
    Widget::Config config;
    config.visual = shape;
    config.margin = margin;
    return Widget::create(config);
  }
  void changeDisplay(double w, double h) {
    // The stage gets its new size before the notice goes out, since the replay measures against
    // the stage as it is when the event arrives.
    context().setStage(w, h);
    GameEvent notice(GameEvent::ON_DISPLAY_STATE_CHANGE);
    context().appEvents().dispatchEvent(notice);
  }
  static std::vector<std::string> names(const Widget& w) {
    std::vector<std::string> list;
    for (const auto& call : w.positionCalls()) list.push_back(call.name);
    return list;
  }
};

TEST_F(WidgetTest, LivesOnTheUiLayerUnlessTold) {
  EXPECT_EQ(widget(10, 10)->layer(), uiLayer());
  auto other = Sprite::create();
  Widget::Config config;
  config.layer = other;
  EXPECT_EQ(Widget::create(config)->layer(), other);
}

TEST_F(WidgetTest, PlacementsAgainstTheStage) {
  auto w = widget(200, 100);
  w->positionHorizontaly("25%");
  // The percentage places the widget's middle: 25% of 1000 is 250, less half the width of 200,
  // gives 150. Vertically 50% of 600 less 50 gives 250, the same as centring.
  EXPECT_EQ(w->x(), 150);
  w->positionVerticaly("50%");
  EXPECT_EQ(w->y(), 250);
  w->centerVerticaly();
  EXPECT_EQ(w->y(), 250);
  w->centerHorizontaly();
  EXPECT_EQ(w->x(), 400);
  EXPECT_EQ(w->visual()->x(), 400);  // the display object moves at once
  w->bellowScreen();
  EXPECT_EQ(w->y(), 600);

  auto m = widget(50, 40, {10, 12, 8, 4});
  // Without a sibling the stage's edges take its place, and the widget stays inside them: left of
  // the right edge at 938, right of the left edge at 4, on the bottom edge at 552, under the top
  // edge at 10.
  m->onLeftOf();
  EXPECT_EQ(m->x(), 1000 - 50 - 12);
  m->onRightOf();
  EXPECT_EQ(m->x(), 4);
  m->onTopOf();
  EXPECT_EQ(m->y(), 600 - 40 - 8);
  m->onBottomOf();
  EXPECT_EQ(m->y(), 10);
  m->centerToStage();
  // The widget's origin goes to the stage's centre plus the margin; its own 50 by 40 does not
  // enter the sum.
  EXPECT_EQ(m->x(), 4 + 500);
  EXPECT_EQ(m->y(), 10 + 300);
}

TEST_F(WidgetTest, PlacementsAgainstASibling) {
  auto bar = widget(1000, 30, {5, 3, 7, 2});
  bar->setY(700);
  bar->setX(100);
  auto w = widget(60, 40, {1, 6, 10, 4});
  w->onTopOf(bar);
  // Facing margins add up: the bar's top 5 and the widget's bottom 10 both separate them, so y is
  // 645.
  EXPECT_EQ(w->y(), 700 - 5 - 40 - 10);
  w->onBottomOf(bar);
  EXPECT_EQ(w->y(), 700 + 30 + 7 + 1);
  w->onRightOf(bar);
  EXPECT_EQ(w->x(), 100 + 1000 + 3 + 4);
  w->onLeftOf(bar);
  EXPECT_EQ(w->x(), 100 - 2 - 60 - 6);
  w->onTopLeftOf(bar, bar);
  // A combined placement is recorded as its two parts, so a replay needs to know just the simple
  // calls.
  EXPECT_EQ(names(*w), (std::vector<std::string>{"onTopOf", "onBottomOf", "onRightOf", "onLeftOf", "onTopOf",
                                                 "onLeftOf"}));
}

TEST_F(WidgetTest, FitScreenKeepsProportions) {
  struct Case {
    double w, h, expectedW, expectedH;
  };
  // The larger of the two factors wins, so the stage is covered: 500 by 100 has factors 2 and 6
  // and becomes 3000 by 600, running over the sides.
  for (const Case& c :
       std::vector<Case>{{500, 100, 3000, 600}, {100, 500, 1000, 5000}, {500, 300, 1000, 600}}) {
    auto w = widget(c.w, c.h);
    w->fitScreen();
    EXPECT_DOUBLE_EQ(w->width(), c.expectedW);
    EXPECT_DOUBLE_EQ(w->height(), c.expectedH);
  }
}

TEST_F(WidgetTest, FitScreenWidthOnlyShrinksAndIsNotRecorded) {
  auto narrow = widget(300, 100);
  narrow->fitScreenWidth();
  EXPECT_EQ(narrow->width(), 300);
  auto wide = widget(1200, 300);
  wide->fitScreenWidth();
  // The height follows the width's factor: 300 * 1000 / 1200 = 250.
  EXPECT_DOUBLE_EQ(wide->width(), 1000);
  EXPECT_DOUBLE_EQ(wide->height(), 250);
  EXPECT_TRUE(names(*narrow).empty());
  EXPECT_TRUE(names(*wide).empty());
}

TEST_F(WidgetTest, ReplayRepeatsTheRecordInOrderAgainstTheNewStage) {
  auto bar = widget(1000, 30, {5, 0, 0, 0});
  bar->onTopOf();  // at the bottom edge
  auto w = widget(200, 100, {0, 0, 10, 0});
  w->alignCenter();
  w->onTopOf(bar);
  EXPECT_EQ(names(*w), (std::vector<std::string>{"centerHorizontaly", "centerVerticaly", "onTopOf"}));

  changeDisplay(800, 500);
  EXPECT_EQ(bar->y(), 470);
  EXPECT_EQ(w->x(), 300);
  // This y of 355 needs the bar to be at 470 already when w replays. Centring alone would have
  // left y at 200.
  EXPECT_EQ(w->y(), 470 - 5 - 100 - 10);  // the later y wins
  EXPECT_EQ(names(*w).size(), 3u);        // the replay records nothing
}

TEST_F(WidgetTest, ReplayRelaysOutAndSkipsGoneSiblings) {
  auto w = widget(100, 50);
  {
    auto sibling = widget(10, 10);
    sibling->setY(20);
    w->onBottomOf(sibling);
    w->centerHorizontaly();
  }
  // Not recorded, so nothing in the replay restores it. Had the sibling's entry still run, y would
  // have become 20 + 10 = 30.
  w->setY(33);
  changeDisplay(600, 400);
  EXPECT_EQ(w->x(), 250);
  EXPECT_EQ(w->y(), 33);  // the sibling's entry is skipped
}

TEST_F(WidgetTest, TogglePresenceCleansAndLaysOutAgain) {
  auto w = widget(10, 10);
  w->doLayout();
  EXPECT_TRUE(w->isRendered());
  w->togglePresence();
  EXPECT_FALSE(w->isRendered());
  w->togglePresence();
  EXPECT_TRUE(w->isRendered());
}

TEST_F(WidgetTest, ADestroyedWidgetNoLongerFollowsTheDisplay) {
  auto w = widget(100, 100);
  w->centerHorizontaly();
  w->destroy();
  changeDisplay(500, 500);
  EXPECT_TRUE(w->positionCalls().empty());
  // Still (1000 - 100) / 2 from the first stage; following the new one would have given 200.
  EXPECT_EQ(w->x(), 450);

  std::weak_ptr<Widget> weak = widget(10, 10);
  EXPECT_TRUE(weak.expired());  // the display-state listener holds nothing
  changeDisplay(400, 400);
}

}  // namespace
}  // namespace qv
