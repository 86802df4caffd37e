/*
 * Drives a SwipeInteraction with pointer input on a staged tile and checks which directions it
 * reports, where its feedback goes and whether a click is still allowed. The tests build tile and
 * gesture through swipeOn, press at (150, 120), move one frame per step and, where the return
 * glide matters, let time run. The shared trace collects callback names in firing order, so one
 * comparison covers both what fired and in which sequence. A press only sends its event, whereas a
 * move also steps a frame.
 */
#include "ui/interaction/SwipeInteraction.h"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "ui/effects/SwipeFeedbackObject.h"
#include "ui/interaction/StagedUiTest.h"

namespace qv {
namespace {

class SwipeInteractionTest : public test::StagedUiTest {
 protected:
  // A swipe on a tile at (100, 100) whose feedback is the tile; each name is bound to a mark.
  std::shared_ptr<SwipeInteraction> swipeOn(const std::vector<std::string>& names,
                                            SwipeInteraction::Config config = {}) {
    target = tile(100, 100, 200, 50);
    config.target = target;
    // The tile becomes its own feedback only when the caller configured neither a feedback class
    // nor a feedback target.
    if (!config.visualFeedbackClass && !config.visualFeedbackTarget) config.visualFeedbackTarget = target;
    auto swipe = SwipeInteraction::create(config);
    for (const auto& name : names) swipe->callbackManager().bind(name, trace.mark(name));
    // Bound for every gesture, so an empty trace also proves that swipeEnd did not fire.
    swipe->callbackManager().bind("swipeEnd", trace.mark("swipeEnd"));
    return swipe;
  }
  // Presses at (150, 120) and moves by (dx, dy) units, one frame per step of the path.
  void drag(std::initializer_list<Point> path) {
    press(150, 120);
    // Steps are offsets from the press point, not from the previous step: {10, 12} then {25, -30}
    // goes to (160, 132) and then to (175, 90).
    for (Point step : path) moveTo(150 + step.x, 120 + step.y);
  }

  std::shared_ptr<Sprite> target;
  test::Trace trace;
};

// One path and the state expected right after its last move, with no release. The scale comes last
// with a default so that rows at scale 1 can leave it out.
struct DragCase {
  const char* name;
  std::vector<std::string> bound;
  std::vector<Point> path;
  std::vector<std::string> reported;
  bool swiping;   // still following after the path
  bool tracking;  // still listening after the path
  double scale = 1;
};
// GoogleTest picks this up by argument-dependent lookup and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const DragCase& c, std::ostream* os) {
  *os << c.name;
}

class SwipeThresholds : public SwipeInteractionTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(SwipeThresholds, ReportsOnlyBeyondTheStrictThresholds) {
  const DragCase& c = GetParam();
  // Restaging comes before the tile and the gesture are made, so both start out on the stage that
  // gets the pointer events.
  if (c.scale != 1) stageAt(1024, 600, c.scale);
  auto swipe = swipeOn(c.bound);
  press(150, 120);
  for (Point step : c.path) moveTo(150 + step.x, 120 + step.y);
  EXPECT_EQ(trace.events, c.reported);
  EXPECT_EQ(swipe->swiping(), c.swiping);
  EXPECT_EQ(swipe->tracking(), c.tracking);
  // A click is refused once a swipe has started or reported. The abandoned vertical drag did
  // neither, so it still allows one.
  EXPECT_EQ(swipe->allowClick(), !c.swiping && c.reported.empty());
}

const std::vector<std::string> kSides = {"left", "right"};
// The rows pin both limits from each side: 7 units are still a tap and 8 start a swipe, 40 units
// report nothing and 41 report. After a report the gesture stops listening, so the further move to
// 90 adds no second "right".
INSTANTIATE_TEST_SUITE_P(
    Table, SwipeThresholds,
    ::testing::Values(
        DragCase{"TapWithinTolerance", kSides, {{7, 7}, {-7, 0}}, {}, false, true},
        DragCase{"BeyondToleranceStartsTheSwipe", kSides, {{8, 0}}, {}, true, true},
        DragCase{"ExactlyTheLengthReportsNothing", kSides, {{40, 0}}, {}, true, true},
        DragCase{"OneMoreReportsRightAndStops", kSides, {{41, 0}, {90, 0}}, {"right"}, false, false},
        DragCase{"LeftPastTheLength", kSides, {{-20, 0}, {-41, 0}}, {"left"}, false, false},
        DragCase{"UntrackedAxisAbandons", kSides, {{0, 8}, {60, 8}}, {}, false, false},
        DragCase{"VerticalOnlyTracksDown", {"up", "down"}, {{3, 20}, {3, 41}}, {"down"}, false, false},
        DragCase{"AllFiresOnEitherAxis", {"all"}, {{30, -20}, {30, -41}}, {"all"}, false, false},
        DragCase{"AllWinsOverSides", {"all", "left", "right"}, {{-41, 0}}, {"all"}, false, false},
        // 82 device pixels at scale 2 are 41 units.
        DragCase{"UnitsNotPixels", kSides, {{41, 0}}, {"right"}, false, false, 2},
        DragCase{"SevenPixelsAtScaleTwoAreATap", kSides, {{3.5, 0}}, {}, false, true, 2}),
    [](const auto& info) { return info.param.name; });

TEST_F(SwipeInteractionTest, FeedbackFollowsTheTrackedAxesAndGlidesHomeBeforeSwipeEnd) {
  auto swipe = swipeOn({"all"});
  drag({{10, 12}, {25, -30}});
  // The tile's home (100, 100) plus the last offset (25, -30) gives (125, 70). Neither axis passes
  // 40, so "all" is not reported.
  EXPECT_DOUBLE_EQ(target->x(), 125);
  EXPECT_DOUBLE_EQ(target->y(), 70);
  release(175, 90);
  EXPECT_FALSE(swipe->tracking());
  advanceMs(250);
  // At 250 ms the glide is still under way, and swipeEnd has to wait until the feedback is home.
  EXPECT_TRUE(trace.events.empty());
  EXPECT_NE(target->x(), 100);
  advanceMs(300);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"swipeEnd"}));
  EXPECT_DOUBLE_EQ(target->x(), 100);
  EXPECT_DOUBLE_EQ(target->y(), 100);
  // The click after the release is refused until the next press.
  EXPECT_FALSE(swipe->allowClick());
  press(150, 120);
  EXPECT_TRUE(swipe->allowClick());
}

// Five units stay within the tolerance, so no swipe begins. The release then has nothing to glide
// back or to end, and the click goes through.
TEST_F(SwipeInteractionTest, ATapNeverMovesTheFeedbackOrFiresSwipeEnd) {
  auto swipe = swipeOn(kSides);
  drag({{5, 0}});
  release(155, 120);
  advanceMs(1000);
  EXPECT_TRUE(trace.events.empty());
  EXPECT_DOUBLE_EQ(target->x(), 100);
  EXPECT_TRUE(swipe->allowClick());
}

TEST_F(SwipeInteractionTest, HeldReturnWaitsForTheOwner) {
  auto swipe = swipeOn(kSides, {.holdVfRetrunAnimation = true});
  drag({{20, 0}, {45, 0}});
  EXPECT_EQ(trace.events, (std::vector<std::string>{"right"}));
  advanceMs(2000);
  // The report at 45 units ended the tracking, but the feedback stays at 100 + 45 until
  // doReturnAnimation is called. swipeEnd is held back with it.
  EXPECT_DOUBLE_EQ(target->x(), 145);
  swipe->doReturnAnimation();
  advanceMs(520);
  EXPECT_DOUBLE_EQ(target->x(), 100);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"right", "swipeEnd"}));
}

TEST_F(SwipeInteractionTest, ANewPressPutsTheGlidingFeedbackHomeFirst) {
  auto swipe = swipeOn(kSides);
  drag({{30, 0}});
  release(180, 120);
  advanceMs(100);
  EXPECT_GT(target->x(), 100);
  // The press cuts the running glide short: the feedback jumps home and swipeEnd fires at once,
  // before the new gesture takes its starting position.
  press(150, 120);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"swipeEnd"}));
  EXPECT_DOUBLE_EQ(target->x(), 100);
  moveTo(170, 120);
  // 100 + 20. Had the new gesture taken the mid-glide position as home, the result would lie above
  // 120.
  EXPECT_DOUBLE_EQ(target->x(), 120);  // from the true home
  advanceMs(1000);
  EXPECT_EQ(trace.events.size(), 1u);  // the old glide does not finish later
}

TEST_F(SwipeInteractionTest, DestroyMidSwipePutsTheFeedbackHomeQuietly) {
  auto swipe = swipeOn(kSides);
  drag({{30, 0}});
  // Destroying restores the position without a glide and without swipeEnd, and the later move and
  // release no longer reach the gesture.
  swipe->destroy();
  EXPECT_DOUBLE_EQ(target->x(), 100);
  moveTo(220, 120);
  release(220, 120);
  advanceMs(1000);
  EXPECT_TRUE(trace.events.empty());
  EXPECT_DOUBLE_EQ(target->x(), 100);
}

TEST_F(SwipeInteractionTest, AMadeFeedbackAppearsAtThePressPointAndFadesAway) {
  // With a feedback class the gesture makes its own object through this factory, so swipeOn does
  // not set the tile as feedback.
  auto swipe = swipeOn({"all"}, {.visualFeedbackClass = [] { return SwipeFeedbackObject::create(); }});
  press(150, 120);
  auto mark = swipe->feedback();
  ASSERT_TRUE(mark);
  EXPECT_EQ(mark->parentObject(), uiLayer().get());
  // The mark is already placed at the press but stays hidden until the move passes the tolerance,
  // so a tap would show nothing.
  EXPECT_FALSE(mark->visible());
  EXPECT_DOUBLE_EQ(mark->x(), 150);
  moveTo(165, 110);
  EXPECT_TRUE(mark->visible());
  EXPECT_DOUBLE_EQ(mark->x(), 165);
  EXPECT_DOUBLE_EQ(target->x(), 100);  // the target stays put
  release(165, 110);
  advanceMs(250);
  EXPECT_GT(mark->alpha(), 0);
  EXPECT_LT(mark->alpha(), 1);
  advanceMs(300);
  // The test's own pointer keeps the mark alive, so its removal from the layer can still be
  // checked.
  EXPECT_EQ(mark->parentObject(), nullptr);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"swipeEnd"}));
}

TEST_F(SwipeInteractionTest, BitmapCacheMovesAPictureInPlaceOfTheObject) {
  stageAt(1024, 600, 2);
  auto swipe = swipeOn(kSides, {.bitmapCache = true});
  drag({{3, 0}});
  // Three units are within the tolerance; the picture replaces the tile only when the swipe really
  // starts.
  EXPECT_EQ(swipe->feedback(), target);  // taken, not shown yet
  moveTo(170, 120);
  auto picture = std::dynamic_pointer_cast<Bitmap>(swipe->feedback());
  ASSERT_TRUE(picture);
  EXPECT_FALSE(target->visible());
  EXPECT_DOUBLE_EQ(target->x(), 100);
  EXPECT_DOUBLE_EQ(picture->x(), 120);
  // The 200-unit tile at scale 2 needs 400 pixels, while the picture still measures 200 units on
  // the layer.
  EXPECT_EQ(picture->bitmapData()->width(), 400);  // drawn at device resolution
  EXPECT_DOUBLE_EQ(picture->width(), 200);
  release(170, 120);
  advanceMs(520);
  EXPECT_EQ(picture->parentObject(), nullptr);
  EXPECT_TRUE(target->visible());
  EXPECT_EQ(swipe->feedback(), target);
}

TEST_F(SwipeInteractionTest, CallbacksBoundDuringAGestureTakePartAtOnce) {
  auto swipe = swipeOn({});
  press(150, 120);
  // Four units keep the gesture undecided. A larger move with no direction bound could already
  // have settled it before "right" is added.
  moveTo(154, 120);
  swipe->callbackManager().bind("right", trace.mark("right"));
  moveTo(195, 120);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"right"}));
}

TEST_F(SwipeInteractionTest, ADirectionCallbackMayDestroyTheGesture) {
  std::shared_ptr<SwipeInteraction> swipe = swipeOn({});
  // The callback captures by reference, so it does not own the gesture that holds it; the local
  // pointer outlives the drag.
  swipe->callbackManager().bind("right", Callback([&] { swipe->destroy(); }));
  drag({{50, 0}});
  EXPECT_TRUE(swipe->destroyed());
  // Destroying from inside the report still puts the tile home, and the interrupted move handling
  // fires no swipeEnd afterwards.
  EXPECT_DOUBLE_EQ(target->x(), 100);
  advanceMs(1000);
  EXPECT_TRUE(trace.events.empty());
}

}  // namespace
}  // namespace qv
