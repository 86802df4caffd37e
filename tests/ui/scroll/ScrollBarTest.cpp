/*
 * Drives a vertical scroll bar through content updates, held arrows and thumb drags, and checks
 * its size, place and reported percentage. The fixture's helper sizes the bar from the wanted
 * track length, renders it on the layer and records each change event, so a test can compare the
 * bar's state with what listeners were told. The expected numbers share one set-up: a 300 track
 * with a 200 view over 800 of content gives a 75 bar and 225 of travel.
 */
#include "ui/scroll/ScrollBar.h"

#include <gtest/gtest.h>

#include "ScrollFixture.h"
#include "ui/component/ComponentEvent.h"

namespace qv {
namespace {

class ScrollBarTest : public test::ScrollFixture {
 protected:
  // A vertical bar whose track is trackLength long.
  std::shared_ptr<ScrollBar> barWithTrack(double trackLength) {
    auto bar = ScrollBar::create({});
    auto up = bar->skin()->getChildByName("up");
    auto down = bar->skin()->getChildByName("down");
    // The track is what remains of the height after both arrows and 2 more units, so these are
    // added back; doSize then takes up the new height.
    bar->height = trackLength + 2 + up->height() + down->height();
    bar->doSize();
    bar->renderTo(layer);
    changes = bar->on(ComponentEvent::ON_SCROLL_BAR_CHANGE, [this](ComponentEvent& e) {
      reported.push_back(e.params.getNumber("scrollPercentage"));
    });
    return bar;
  }
  std::vector<double> reported;
  // Declared after reported and so destroyed before it, as the callback appends to that vector.
  Subscription changes;
};

TEST_F(ScrollBarTest, SizesTheBarByTheVisibleShareAndPlacesItByPercentage) {
  auto bar = barWithTrack(300);
  EXPECT_DOUBLE_EQ(bar->trackSize(), 300);
  bar->contentUpdate(
      {.width = 100, .height = 200, .contentWidth = 100, .contentHeight = 800, .scrollPercentage = 0});
  // 300 * 200 / 800 = 75, which leaves 225 of travel, so 50 percent puts the bar 112.5 down the
  // track.
  EXPECT_DOUBLE_EQ(bar->barSize(), 75);
  EXPECT_DOUBLE_EQ(bar->clickOffset(), 1.875);
  EXPECT_TRUE(bar->skin()->visible());
  bar->scrollTo(50);
  EXPECT_DOUBLE_EQ(bar->barPos() - bar->trackPos(), 112.5);
  // A single entry also shows that contentUpdate sent no event of its own.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_DOUBLE_EQ(reported[0], 50);

  bar->scrollTo(150);
  EXPECT_EQ(bar->scrollPercentage(), 100);
  bar->scrollTo(-5);
  EXPECT_EQ(bar->scrollPercentage(), 0);
  bar->contentUpdate({.height = 200, .contentHeight = 800, .scrollPercentage = 130});
  EXPECT_EQ(bar->scrollPercentage(), 100);

  bar->contentUpdate({.height = 200, .contentHeight = 150});
  EXPECT_DOUBLE_EQ(bar->barSize(), bar->trackSize());
  EXPECT_FALSE(bar->skin()->visible()) << "content that fits hides the bar";
  bar->contentUpdate({.height = 200, .contentHeight = 0});
  EXPECT_FALSE(bar->skin()->visible());
}

TEST_F(ScrollBarTest, ArrowsStepWhileHeldAndStopAtTheEnds) {
  auto bar = barWithTrack(300);
  bar->contentUpdate({.height = 200, .contentHeight = 800, .scrollPercentage = 0});
  auto down = bar->skin()->getChildByName("down");
  // width() and height() include the scale while localToGlobal takes unscaled local units, hence
  // the division.
  auto centre =
      down->localToGlobal({down->width() / 2 / down->scaleX(), down->height() / 2 / down->scaleY()});
  press(centre.x, centre.y);
  EXPECT_TRUE(bar->stepping());
  ASSERT_GE(reported.size(), 2u) << "one step on the press, one more on the frame";
  double travel = bar->trackSize() - bar->barSize();
  EXPECT_NEAR(reported[0], 1.875 / travel * 100, 1e-9);
  // At 1.875 a step the 225 of travel takes 120 steps, so 200 frames run well past the end.
  frame(200);
  EXPECT_EQ(bar->scrollPercentage(), 100) << "held at the end";
  stage->pointerMove(10, 10);
  releaseAt(10, 10);
  EXPECT_FALSE(bar->stepping()) << "a release anywhere stops the stepping";
  std::size_t count = reported.size();
  frame(5);
  EXPECT_EQ(reported.size(), count);

  // Five steps back from the end: 225 - 9.375 = 215.625.
  bar->offsetTo(-1, 5);
  EXPECT_NEAR(bar->barPos() - bar->trackPos(), travel - 5 * 1.875, 1e-9);
}

TEST_F(ScrollBarTest, DraggingTheBarStaysOnTheTrack) {
  auto bar = barWithTrack(300);
  bar->contentUpdate({.height = 200, .contentHeight = 800, .scrollPercentage = 0});
  auto thumb = bar->skin()->getChildByName("bar");
  auto start = thumb->localToGlobal({thumb->width() / 2 / thumb->scaleX(), 5});
  press(start.x, start.y);
  EXPECT_TRUE(bar->dragging());
  moveTo(start.x, start.y + 45);
  EXPECT_NEAR(bar->scrollPercentage(), 45 / (300 - 75.0) * 100, 1e-9);
  // Far beyond the track the bar stops at 225, its full travel, rather than following the pointer.
  moveTo(start.x, start.y + 1000);
  EXPECT_NEAR(bar->scrollPercentage(), 100, 1e-9);
  EXPECT_DOUBLE_EQ(bar->barPos(), bar->trackPos() + 225);
  moveTo(start.x, start.y - 1000);
  EXPECT_EQ(bar->scrollPercentage(), 0);
  releaseAt(start.x, start.y);
  EXPECT_FALSE(bar->dragging());
}

}  // namespace
}  // namespace qv
