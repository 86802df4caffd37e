/*
 * Steps modal windows through time and checks their dimming overlay, their place in the stacking
 * band and which window the back key reaches. A modal window takes two neighbouring z-orders, the
 * lower one for its overlay. doLayout() starts the overlay's wait, after which it registers and
 * darkens, or does so at once where other overlays already stand. Overlays and windows are kept in
 * static lists shared by all tests, so tests destroy or close what they open.
 */
#include "ui/window/ModalWindow.h"

#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "ui/UiTestFixture.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/window/Overlay.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

// Counts the back key's calls.
class BackProbe : public ModalWindow {
 public:
  static std::shared_ptr<BackProbe> create(const Config& config) { return make<BackProbe>(config); }
  // Does not call the base, so a back key press is counted and the window stays as it is.
  void goBack() override { ++backs; }
  int backs = 0;
};

// A window that is not modal but stacks by the window index, as the battle log does.
class LogWindow : public Window {
 public:
  static std::shared_ptr<LogWindow> create() {
    Config config;
    config.visual = Shape::create();
    return make<LogWindow>(config);
  }

 protected:
  void configure(const Config& config) {
    Window::configure(config);
    // Comes after the base configuration and takes a single index, as there is no overlay to place
    // below this window. It shares the modal windows' numbering without being one.
    takeWindowIndex(ZOrder::MODAL_WINDOW, 1);
  }
};

class ModalWindowTest : public test::UiTest {
 protected:
  std::shared_ptr<BackProbe> modal() {
    auto shape = Shape::create();
    shape->graphics().beginFill(0x225588);
    shape->graphics().drawRect(0, 0, 300, 200);
    shape->graphics().endFill();
    ModalWindow::Config config;
    config.visual = shape;
    return BackProbe::create(config);
  }
  static double alphaOf(const std::shared_ptr<Overlay>& overlay) { return overlay->visual()->alpha(); }
  static bool visible(const std::shared_ptr<Overlay>& overlay) { return overlay->visual()->visible(); }
};

TEST_F(ModalWindowTest, TheOverlayWaitsTwoSecondsThenDarkensToPointEight) {
  auto w = modal();
  auto overlay = w->overlay();
  w->doLayout();
  EXPECT_TRUE(overlay->isRendered());
  advanceMs(2000);
  // The wait has just ended: the overlay is registered, but its fade has not begun to show.
  EXPECT_EQ(alphaOf(overlay), 0);
  EXPECT_TRUE(overlay->registered());
  advanceMs(1050);
  // Of the 1050 ms since the wait, 50 are a start delay and 1000 are half of a 2000 ms fade, so
  // alpha is half of 0.8. The next two steps land at 4040 and 4060 ms, either side of the end at
  // 4050.
  EXPECT_NEAR(alphaOf(overlay), 0.4, 0.02);
  advanceMs(990);
  EXPECT_LT(alphaOf(overlay), 0.8);
  advanceMs(20);
  EXPECT_DOUBLE_EQ(alphaOf(overlay), 0.8);  // 4.05 s after the window opened
  EXPECT_TRUE(overlay->isOpen());
  w->destroy();
}

TEST_F(ModalWindowTest, TheOverlayStandsBelowItsWindowAndCoversTheStage) {
  auto older = modal();
  auto newer = modal();
  EXPECT_EQ(older->overlay()->zOrder(), ZOrder::MODAL_WINDOW);
  EXPECT_EQ(older->zOrder(), ZOrder::MODAL_WINDOW + 1);
  EXPECT_EQ(newer->overlay()->zOrder(), ZOrder::MODAL_WINDOW + 2);
  // Laid out newest first, so the order on the layer has to come from the z-orders given at
  // creation and not from the order of rendering.
  newer->doLayout();
  older->doLayout();
  auto index = [&](const std::shared_ptr<DisplayObject>& o) { return uiLayer()->getChildIndex(*o); };
  EXPECT_LT(index(older->overlay()->visual()), index(older->zOrderVisual()));
  EXPECT_LT(index(older->zOrderVisual()), index(newer->overlay()->visual()));
  EXPECT_LT(index(newer->overlay()->visual()), index(newer->zOrderVisual()));
  EXPECT_GE(older->overlay()->visual()->width(), 1024 + 10);
  older->destroy();
  newer->destroy();
}

TEST_F(ModalWindowTest, OnlyTheNewestOverlayIsVisible) {
  auto first = modal();
  first->doLayout();
  advanceMs(1000);
  auto second = modal();
  second->doLayout();  // both wait: no overlay registered yet
  advanceMs(1000);
  // Time is now 2000 ms. The first overlay was laid out at 0 and has finished its wait; the second
  // was laid out at 1000 and registers at 3000.
  EXPECT_TRUE(first->overlay()->registered());
  EXPECT_FALSE(second->overlay()->registered());
  advanceMs(1000);
  EXPECT_TRUE(second->overlay()->registered());
  // The first overlay is only partway through its own fade at 3000 ms, yet the second takes over
  // at full strength.
  EXPECT_DOUBLE_EQ(alphaOf(second->overlay()), 0.8);  // at once, without a fade
  EXPECT_FALSE(visible(first->overlay()));

  // A third comes over two registered overlays at once.
  auto third = modal();
  auto thirdOverlay = third->overlay();
  third->doLayout();
  EXPECT_TRUE(thirdOverlay->registered());
  EXPECT_DOUBLE_EQ(alphaOf(thirdOverlay), 0.8);
  EXPECT_FALSE(visible(second->overlay()));

  // Closing the newest: its overlay vanishes at once and the one before shows again.
  third->close();
  EXPECT_FALSE(thirdOverlay->registered());
  EXPECT_TRUE(visible(second->overlay()));
  EXPECT_DOUBLE_EQ(alphaOf(second->overlay()), 0.8);
  second->close();
  advanceMs(1100);
  // 4100 ms have passed since the first window's layout, so its overlay's fade, due to end at
  // 4050, is over and it shows at the full 0.8 again.
  EXPECT_TRUE(visible(first->overlay()));
  EXPECT_NEAR(alphaOf(first->overlay()), 0.8, 1e-9);

  // The last one fades out in 0.3 s after the start delay.
  auto lastOverlay = first->overlay();
  first->close();
  advanceMs(200);
  // After the 50 ms delay, 150 of the 300 ms fade have run, which leaves half of 0.8.
  EXPECT_NEAR(alphaOf(lastOverlay), 0.8 * (1 - 0.15 / 0.3), 0.03);
  advanceMs(200);
  EXPECT_TRUE(lastOverlay->destroyed());
  EXPECT_TRUE(Overlay::overlays().empty());
}

TEST_F(ModalWindowTest, ClosedWithinTheWaitTheScreenIsNeverDimmed) {
  auto w = modal();
  auto overlay = w->overlay();
  w->doLayout();
  advanceMs(1500);
  w->close();
  // Gone at once: an unseen cover that stayed for a fade would take the taps meant below it.
  EXPECT_TRUE(overlay->destroyed());
  // The samples run on to 4500 ms after opening, past the 4050 at which the darkening would have
  // been complete. The alpha is read just while the overlay lives, because a destroyed visual has
  // no display object to ask.
  double highest = 0;
  for (int i = 0; i < 300; ++i) {
    advanceMs(10);
    if (!overlay->destroyed()) highest = std::max(highest, alphaOf(overlay));
  }
  EXPECT_EQ(highest, 0);
  EXPECT_TRUE(overlay->destroyed());
  EXPECT_FALSE(overlay->registered());
}

TEST_F(ModalWindowTest, TheBackKeyReachesTheNewestUntilItIsDestroyed) {
  EXPECT_EQ(WindowManager::topModalWindow(), nullptr);
  EXPECT_FALSE(WindowManager::hasFcous());
  auto older = modal();
  auto newer = modal();
  older->doLayout();
  newer->doLayout();
  EXPECT_TRUE(WindowManager::hasFcous());
  EXPECT_EQ(WindowManager::topModalWindow(), newer);
  WindowManager::topModalWindow()->goBack();
  EXPECT_EQ(newer->backs, 1);

  // Lets the fade-in finish, so that the close below plays a fade-out during which the window
  // still exists.
  advanceMs(500);
  newer->close();
  advanceMs(200);  // fading out: still the back key's target
  EXPECT_EQ(WindowManager::topModalWindow(), newer);
  // Were this to start the fade-out over, the window would still be there 300 ms later; the first
  // close ends it about 450 ms after it began.
  newer->close();  // a further close does nothing
  advanceMs(300);
  EXPECT_TRUE(newer->destroyed());
  EXPECT_EQ(WindowManager::topModalWindow(), older);
  older->destroy();
  EXPECT_FALSE(WindowManager::hasFcous());
}

TEST_F(ModalWindowTest, RegistryEdges) {
  auto w = modal();
  WindowManager::remove(*w);  // not listed: nothing
  w->doLayout();
  w->doLayout();  // listed once
  EXPECT_EQ(WindowManager::windows().size(), 1u);
  w->destroy();
  EXPECT_TRUE(WindowManager::windows().empty());
}

TEST_F(ModalWindowTest, WithoutAnimationsTheWaitStaysAndThenTheOverlayStandsAtOnce) {
  context().setAllowUIAnimations(false);
  auto w = modal();
  auto overlay = w->overlay();
  w->doLayout();
  EXPECT_TRUE(w->isOpen());
  advanceMs(1990);
  // The two-second wait is not an animation and still applies. Only the fade after it is dropped,
  // so alpha jumps from 0 to 0.8 between 1990 and 2010 ms.
  EXPECT_EQ(alphaOf(overlay), 0);
  advanceMs(20);
  EXPECT_DOUBLE_EQ(alphaOf(overlay), 0.8);
  w->close();
  EXPECT_TRUE(w->disposed());
  EXPECT_TRUE(overlay->disposed());
}

TEST_F(ModalWindowTest, ManyWindowsInALongSessionStayBelowTheImportantBand) {
  auto resident = modal();
  resident->doLayout();
  // A round takes two indexes, so 5000 rounds would use 10000 if none were given back. The
  // resident window keeps the lowest pair throughout, and new windows must still land above it.
  for (int i = 0; i < 5000; ++i) {
    auto w = modal();
    ASSERT_LT(w->zOrder(), ZOrder::IMPORTANT_MODAL_WINDOW);
    ASSERT_GT(w->overlay()->zOrder(), resident->zOrder());
    w->destroy();
  }
  resident->destroy();
}

TEST_F(ModalWindowTest, RenumberingMovesEveryWindowOfTheBandNotOnlyModalOnes) {
  auto first = modal();
  auto log = LogWindow::create();
  log->doLayout();
  // The log window's index lies above first's pair. Once first is gone there is room below, which
  // is what lets a renumbering lower it.
  const int before = log->zOrder();
  first->destroy();  // frees the index below the log's
  for (int i = 0; i < 5000; ++i) modal()->destroy();
  EXPECT_LT(log->zOrder(), before) << "renumbered from the bottom";
  // The z-order in use and the index behind it have to move together, or later windows would be
  // stacked against a stale number.
  EXPECT_EQ(log->zOrder(), log->windowIndex().value());
  auto newest = modal();
  EXPECT_GT(newest->overlay()->zOrder(), log->zOrder());
  newest->destroy();
  log->destroy();
}

}  // namespace
}  // namespace qv
