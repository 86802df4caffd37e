/*
 * Sends pointer events to an InteractivePanel and compares what it reports with an expected
 * sequence. The click sound and the marked callbacks write to one trace, so a test can tell what
 * fired, in which order, and what stayed silent. The pointer helpers take stage coordinates, which
 * means a point must lie on the tile, from (100, 100) to (300, 150), to hit it. A table of cases
 * at the end checks how a panel shrinks and centres inside its parent.
 */
#include "ui/interaction/InteractivePanel.h"

#include <gtest/gtest.h>

#include "ui/interaction/StagedUiTest.h"
#include "ui/interaction/SwipeInteraction.h"

namespace qv {
namespace {

class InteractivePanelTest : public test::StagedUiTest {
 protected:
  InteractivePanelTest() {
    context().setClickSound([this] { trace.events.push_back("sound"); });
  }
  // A tile at (100, 100), 200 × 50, with the given bindings, rendered on the UI layer.
  std::shared_ptr<InteractivePanel> panel(InteractivePanel::Config config) {
    auto art = Sprite::create();
    art->graphics().beginFill(0x6B3E1F);
    art->graphics().drawRect(0, 0, 200, 50);
    art->graphics().endFill();
    // The position is overwritten whatever the test passed, so the fixed pointer coordinates
    // always fit the tile.
    config.x = 100;
    config.y = 100;
    auto made = InteractivePanel::create(config, art);
    made->renderTo(uiLayer());
    return made;
  }
  Callback mark(const std::string& what) {
    // Callbacks should receive the panel as their first argument. If it is missing or of another
    // type, the entry gets a suffix and the comparison in the test fails.
    return Callback([this, what](const Args& args) {
      auto from = args.empty() ? nullptr : args[0].object<InteractivePanel>();
      trace.events.push_back(what + (from ? "" : " without panel"));
    });
  }
  void tap(double x, double y) {
    press(x, y);
    release(x, y);
  }
  test::Trace trace;
};

TEST_F(InteractivePanelTest, ClickPlaysTheSoundThenReportsThePanel) {
  auto tile = panel({.click = mark("click")});
  tap(150, 120);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"sound", "click"}));
  EXPECT_TRUE(tile->interactionClip()->buttonMode());
  EXPECT_FALSE(tile->interactionClip()->mouseChildren());
}

TEST_F(InteractivePanelTest, ActiveLookOnlyWhenTheKeyIsGiven) {
  auto plain = panel({});
  EXPECT_DOUBLE_EQ(plain->interactionClip()->alpha(), 1);
  // Leaving the key out is not the same as false: only a given false dims the clip.
  auto inactive = panel({.active = false});
  EXPECT_DOUBLE_EQ(inactive->interactionClip()->alpha(), 0.3);
  inactive->activate();
  EXPECT_DOUBLE_EQ(inactive->interactionClip()->alpha(), 1);
}

TEST_F(InteractivePanelTest, ADisabledPanelIsDimmedAndDeafUntilEnabled) {
  auto tile = panel({.disabled = true, .click = mark("click"), .hover = mark("hover")});
  EXPECT_DOUBLE_EQ(tile->graphic()->alpha(), 0.3);
  EXPECT_FALSE(tile->interactionClip()->mouseEnabled());
  // Straight to the clip, as if the pointer got there anyway.
  MouseEvent click(MouseEvent::kClick, true);
  tile->interactionClip()->dispatchEvent(click);
  tap(150, 120);
  EXPECT_TRUE(trace.events.empty());
  tile->setDisabled(false);
  EXPECT_DOUBLE_EQ(tile->graphic()->alpha(), 1);
  EXPECT_TRUE(tile->interactionClip()->mouseEnabled());
  tap(150, 120);
  // The first tap at this point went unnoticed while the tile was disabled, so the pointer enters
  // it only now and the hover comes before the click.
  EXPECT_EQ(trace.events, (std::vector<std::string>{"hover", "sound", "click"}));
}

TEST_F(InteractivePanelTest, HoverOnlyHasNoHandCursorYetATapPlaysTheSound) {
  std::vector<bool> states;
  // Declared ahead of the assignment because the callback captures it by reference and asks it for
  // its state, which works only once panel() has returned.
  std::shared_ptr<InteractivePanel> tile;
  tile = panel({.hover = Callback([&] { states.push_back(tile->hovering()); })});
  EXPECT_FALSE(tile->interactionClip()->buttonMode());
  moveTo(150, 120);
  moveTo(500, 400);
  // One callback serves both entering and leaving, and hovering() tells them apart.
  EXPECT_EQ(states, (std::vector<bool>{true, false}));
  tap(150, 120);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"sound"}));
}

TEST_F(InteractivePanelTest, TheClickEndingASwipeOnlyPlaysTheSound) {
  auto tile = panel({.swipe = mark("swipe"), .swipeEnd = mark("swipeEnd"), .click = mark("click")});
  press(150, 120);
  moveTo(170, 120);
  // The pointer has moved 20 to the right, from 150 to 170, and so has the graphic, from 100 to
  // 120.
  EXPECT_DOUBLE_EQ(tile->graphic()->x(), 120);  // the graphic follows
  moveTo(195, 120);
  release(195, 120);
  // Releasing over the tile also makes a click. It plays the sound, but after a swipe it must not
  // reach the click callback.
  EXPECT_EQ(trace.events, (std::vector<std::string>{"swipe", "sound"}));
  // Gives the graphic time to slide back to 100. The end of the swipe is not yet in the trace at
  // the release and must be there before the sound of the next tap.
  advanceMs(520);
  EXPECT_DOUBLE_EQ(tile->graphic()->x(), 100);
  tap(150, 120);
  EXPECT_EQ(trace.events, (std::vector<std::string>{"swipe", "sound", "swipeEnd", "sound", "click"}));
}

TEST_F(InteractivePanelTest, SwipeAndSwipeEndFireWithoutAGesture) {
  auto tile = panel({.swipe = mark("swipe"), .swipeEnd = mark("swipeEnd")});
  tile->swipe();
  tile->swipeEnd();
  EXPECT_EQ(trace.events, (std::vector<std::string>{"swipe", "swipeEnd"}));
  // Disposing also lets go of the swipe manager that the swipe bindings brought with them.
  tile->dispose();
  EXPECT_FALSE(tile->swipeManager());
}

struct FitCase {
  double artWidth, artHeight;
  double width, height, x, y;
};
void PrintTo(const FitCase& c, std::ostream* os) {
  *os << c.artWidth << "x" << c.artHeight;
}

class InteractivePanelFit : public InteractivePanelTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(InteractivePanelFit, ShrinksToTheBoxAndCentresInTheParentsContent) {
  const FitCase& c = GetParam();
  auto art = Sprite::create();
  art->graphics().beginFill(0x6B3E1F);
  art->graphics().drawRect(0, 0, c.artWidth, c.artHeight);
  art->graphics().endFill();
  auto tile = InteractivePanel::create({.fitContainer = true}, art);
  // Padding of 10 leaves a content box of 300 × 100 that starts at (10, 10). Art of 200 × 200 is
  // halved to 100 × 100 and lands at x 10 + (300 - 100) / 2 = 110 and y 10. Art of 80 × 50 is not
  // enlarged and lands at (120, 35).
  auto holder = Component::create({.width = 320, .height = 120, .padding = 10});
  holder->setItem(tile);
  for (int pass = 0; pass < 2; ++pass) {  // a second pass centres again
    // Both passes must give the same numbers, so neither the shrinking nor the shift may build on
    // the result of the pass before.
    tile->doSize();
    EXPECT_NEAR(tile->width(), c.width, 0.01);
    EXPECT_NEAR(tile->height(), c.height, 0.01);
    EXPECT_NEAR(art->x(), c.x, 0.01);
    EXPECT_NEAR(art->y(), c.y, 0.01);
  }
}

// Names are chosen by index, with every case after the first called "Fits". A third case would
// need its own name, as GoogleTest does not accept duplicates.
INSTANTIATE_TEST_SUITE_P(Table, InteractivePanelFit,
                         ::testing::Values(FitCase{200, 200, 100, 100, 110, 10},  // twice the box: halved
                                           FitCase{80, 50, 80, 50, 120, 35}),     // fits: kept, centred
                         [](const auto& info) { return info.index == 0 ? "TooHigh" : "Fits"; });

}  // namespace
}  // namespace qv
