/*
 * Exercises a scrollable layout from the outside: pointer, wheel and percentage calls go in, and
 * the content offset, velocity, bar position and scroll notices are read back. A helper builds a
 * 300 high viewport over a block of chosen height, so the scroll range is that height less 300.
 * Offsets run from 0 down to minus that range. Pan and coast advance with display frames, so the
 * number of frames a test lets pass is part of what it checks.
 */
#include "ui/scroll/ScrollableLayout.h"

#include <gtest/gtest.h>

#include "ScrollFixture.h"

namespace qv {
namespace {

class ScrollableLayoutTest : public test::ScrollFixture {
 protected:
  // A 300 × 300 vertical layout over a 200 × contentHeight block, laid out on the layer at (50, 50).
  std::shared_ptr<ScrollableLayout> make(double contentHeight, ScrollableLayout::Config config = {}) {
    // The config is a copy, and its position, size, item and events are overwritten here; callers
    // can vary the remaining settings, such as marginInside.
    config.x = 50;
    config.y = 50;
    config.width = 300;
    config.height = 300;
    content = block(200, contentHeight);
    config.item = content;
    scrolls = 0;
    config.events = NamedCallbacks{{"scroll", CallbackSpec{Callback([this] { ++scrolls; })}}};
    auto layout = ScrollableLayout::create(config);
    layout->doLayoutTo(layer);
    return layout;
  }
  double offset(const ScrollableLayout& layout) const { return layout.scrollArea()->holderY(); }

  // Kept here so that a test can resize the block or look at it after the layout is destroyed.
  std::shared_ptr<Panel> content;
  int scrolls = 0;
};

TEST_F(ScrollableLayoutTest, ViewportAndBarGeometry) {
  auto layout = make(800);
  double t = layout->scrollBar()->thickness();
  ASSERT_GT(t, 0);
  // The bar takes its thickness at the right edge and a gap of 5 separates it from the viewport.
  EXPECT_EQ(layout->scrollArea()->width, 300 - t - 5);
  EXPECT_EQ(layout->scrollBar()->x, 300 - t);
  EXPECT_EQ(layout->scrollArea()->height, 300);
  EXPECT_EQ(content->width(), 300 - t - 5) << "the content takes the viewport's width";

  ScrollableLayout::Config noGap;
  noGap.marginInside = 0;
  EXPECT_EQ(make(800, noGap)->scrollArea()->width, 300 - t);
  ScrollableLayout::Config fractional;
  fractional.marginInside = 2.5;
  // With 2.5 the width comes out as with the default gap of 5, neither rounded nor used as given.
  EXPECT_EQ(make(800, fractional)->scrollArea()->width, 300 - t - 5) << "a fractional gap is ignored";
}

TEST_F(ScrollableLayoutTest, SlopThenDragWithoutAJumpAndHardStops) {
  auto layout = make(800);
  press(150, 200);
  moveTo(150, 193);
  EXPECT_FALSE(layout->areaPan()) << "7 units is within the slop";
  // The eighth unit crosses the slop. The pan starts here with offset 0, so the later move to 142
  // counts from 192 and gives -50, not -58.
  moveTo(150, 192);
  EXPECT_TRUE(layout->areaPan());
  EXPECT_EQ(offset(*layout), 0) << "measured from where the slop was crossed";
  EXPECT_TRUE(layout->scrollArea()->snapshotShown());
  moveTo(150, 142);
  EXPECT_EQ(offset(*layout), -50);
  // 800 of content in 300 leaves a range of 500, and 50 of that is 10 percent.
  EXPECT_NEAR(layout->scrollBar()->scrollPercentage(), 10, 1e-9) << "the bar follows the drag";
  // The pointer is now 1092 past the point where the pan began, more than the 500 range, so the
  // offset stops at -500.
  moveTo(150, -900);
  EXPECT_EQ(offset(*layout), -500) << "held at the end";
  moveTo(150, -900);
  releaseAt(150, -900);
  frame(3);
  EXPECT_FALSE(layout->areaPan());
  EXPECT_FALSE(layout->scrollArea()->snapshotShown());
  // While the pan lasts a snapshot stands in for the content; the panel's own y takes the final
  // offset once the snapshot is gone.
  EXPECT_EQ(layout->content()->y(), -500) << "the live content moves once, at the end";
}

TEST_F(ScrollableLayoutTest, MovingAcrossFirstGivesThePressUp) {
  auto layout = make(800);
  press(150, 200);
  // Nine units across and nine along in one move: the sideways part wins, and the long vertical
  // move that follows no longer starts a pan during this press.
  moveTo(159, 191);
  EXPECT_FALSE(layout->areaPan());
  moveTo(159, 100);
  EXPECT_EQ(offset(*layout), 0);
}

TEST_F(ScrollableLayoutTest, AFlickCoastsSlowingDownAndATapCatchesIt) {
  auto layout = make(3000);
  press(150, 300);
  // Eight moves of 20 units, one per frame, give the release enough speed to coast; the range of
  // 2700 is far from used up.
  for (int y = 290; y >= 150; y -= 20) moveTo(150, y);
  double atRelease = offset(*layout);
  releaseAt(150, 150);
  frame(2);
  ASSERT_NE(layout->scrollArea()->velocity(), 0) << "a fast release coasts";
  // Dragging up lowers the offset, so the velocity is negative too.
  EXPECT_LT(layout->scrollArea()->velocity(), 0);
  frame(5);
  double moved = offset(*layout);
  EXPECT_LT(moved, atRelease);
  // A tap that holds still catches the coast.
  press(150, 150);
  frame(2);
  EXPECT_EQ(layout->scrollArea()->velocity(), 0);
  // Taken after the velocity has dropped to 0; five more frames with the pointer still down must
  // not change it.
  double caught = offset(*layout);
  frame(5);
  EXPECT_EQ(offset(*layout), caught) << "the content stands where it was caught";
  releaseAt(150, 150);
  frame(3);
  EXPECT_FALSE(layout->areaPan());
}

TEST_F(ScrollableLayoutTest, ACoastEndsOnItsOwnAndASlowReleaseDoesNotCoast) {
  auto layout = make(3000);
  press(150, 300);
  for (int y = 290; y >= 150; y -= 20) moveTo(150, y);
  releaseAt(150, 150);
  // 120 frames of 17 ms are about two seconds, longer than the coast lasts.
  frame(120);
  EXPECT_EQ(layout->scrollArea()->velocity(), 0);
  EXPECT_FALSE(layout->areaPan());
  double rest = offset(*layout);
  frame(10);
  EXPECT_EQ(offset(*layout), rest);

  press(150, 300);
  moveTo(150, 290);
  moveTo(150, 289);
  // The last move was 1 unit, about 0.06 units per ms over a 17 ms frame, and the still frames
  // shrink the smoothed step further before the release.
  frame(4);
  releaseAt(150, 289);
  frame(2);
  EXPECT_EQ(layout->scrollArea()->velocity(), 0) << "at most 0.1 units per millisecond does not coast";
}

// The coast at 30 frames a second (33 ms a frame): the velocity is the smoothed last step over the
// frame time, taken at the second frame after the release, each frame between halving the step as
// the pointer stands still. A steady drag of 80 units a frame leaves a step of 20 by then, which
// coasts at about 0.606 units per ms for about 606 ms and carries the content about 184 units on.
TEST_F(ScrollableLayoutTest, ACoastFollowsTheSmoothedLastStepOverTheFrameTime) {
  loop().setFrameRate(30);
  // The fixture's frame() advances 17 ms, about half a frame at this rate. 33 334 µs is just over
  // a thirtieth of a second, so one advance reaches the next frame.
  auto frames = [this](int count) {
    for (int i = 0; i < count; ++i) loop().advance(std::chrono::microseconds(33'334));
  };
  auto layout = make(6000);
  stage->pointerMove(150, 340);
  stage->pointerDown(150, 340);
  frames(1);
  double y = 340;
  // Twelve moves of 80 make 960 units, well inside the range of 5700, so the end stop does not
  // disturb the speed.
  for (int step = 0; step < 12; ++step) {
    stage->pointerMove(150, y -= 80);
    frames(1);
  }
  stage->pointerUp(150, y);
  frames(1);
  EXPECT_EQ(layout->scrollArea()->velocity(), 0) << "not yet at the first frame";
  double released = offset(*layout);
  frames(1);
  EXPECT_NEAR(layout->scrollArea()->velocity(), -0.606, 0.003);
  frames(17);
  EXPECT_NE(layout->scrollArea()->velocity(), 0) << "still coasting at about 590 ms";
  frames(2);
  EXPECT_EQ(layout->scrollArea()->velocity(), 0) << "over after about 606 ms";
  // Slowing evenly from 0.606 to 0 over 606 ms covers 0.606 * 606 / 2, about 184 units. The
  // tolerance of 12 is less than one frame's travel at full speed, about 20.
  EXPECT_NEAR(released - offset(*layout), 184, 12);
}

TEST_F(ScrollableLayoutTest, WheelBarAndPercentageStayInStep) {
  auto layout = make(800);
  // Notices may have been sent during layout, so the wheel is judged by the increase.
  int before = scrolls;
  stage->pointerWheel(150, 200, -1);
  EXPECT_NEAR(offset(*layout), -25, 1e-9) << "one notch scrolls 25 units";
  EXPECT_GT(scrolls, before);
  layout->scrollTo(50);
  EXPECT_NEAR(offset(*layout), -250, 1e-9);
  EXPECT_NEAR(layout->scrollArea()->scrollPercentage(), 50, 1e-9);
  layout->scrollTo(100);
  EXPECT_NEAR(offset(*layout), -500, 1e-9);

  // The content shrinks while scrolled to the end: the next refresh pulls it back into range.
  content->setHeight(400);
  // block() draws its fill once, at creation, so the picture is redrawn to match the new height.
  std::static_pointer_cast<Sprite>(content->graphic())->graphics().clear();
  std::static_pointer_cast<Sprite>(content->graphic())->graphics().beginFill(0x445566);
  std::static_pointer_cast<Sprite>(content->graphic())->graphics().drawRect(0, 0, 200, 400);
  layout->update(nullptr);
  // The range is now 400 - 300 = 100, so the old offset of -500 is pulled back to -100, and the
  // bar still reads 100 percent.
  EXPECT_NEAR(offset(*layout), -100, 1e-9);
  EXPECT_NEAR(layout->scrollBar()->scrollPercentage(), 100, 1e-9);
}

TEST_F(ScrollableLayoutTest, ContentThatFitsNeverMoves) {
  auto layout = make(200);
  EXPECT_FALSE(layout->scrollBar()->skin()->visible());
  stage->pointerWheel(150, 200, -3);
  layout->scrollTo(60);
  press(150, 200);
  moveTo(150, 100);
  // Wheel, percentage and drag have all been tried by now, the drag still held; with 200 of
  // content in 300 there is no range to move in.
  EXPECT_EQ(offset(*layout), 0);
  releaseAt(150, 100);
}

TEST_F(ScrollableLayoutTest, LinksSurviveACleanAndASecondLayout) {
  auto layout = make(800);
  layout->doLayout();
  stage->pointerWheel(150, 200, -1);
  // One notch still moves 25 after the second layout; listeners linked twice would move it 50.
  EXPECT_NEAR(offset(*layout), -25, 1e-9);
  layout->destroy();
  // Destroying the layout takes its item with it, even though the fixture still holds a pointer to
  // the block.
  EXPECT_TRUE(content->destroyed());
}

}  // namespace
}  // namespace qv
