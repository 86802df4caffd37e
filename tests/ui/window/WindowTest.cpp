/*
 * Takes a window through opening, hiding, closing and destruction and compares the order of its
 * events. doLayout() renders it and starts a fade-in of about 450 ms; close() plays a fade-out of
 * the same length, after which the window disposes of itself. Several tests step to 440 and then
 * 460 ms to pin an end between the two. With animations off, or for a window that is hidden or was
 * never rendered, closing completes without time passing.
 */
#include "ui/window/Window.h"

#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "ui/UiTestFixture.h"

namespace qv {
namespace {

class WindowTest : public test::UiTest {
 protected:
  // Takes the configuration by value, so the visual and the three event marks are added to a copy.
  // An onClose function set by the caller is kept and runs besides the onClose event.
  std::shared_ptr<Window> window(Window::Config config = {}) {
    auto shape = Shape::create();
    shape->graphics().beginFill(0x884422);
    shape->graphics().drawRect(0, 0, 200, 100);
    shape->graphics().endFill();
    config.visual = shape;
    config.events["onOpen"] = {trace.mark("onOpen")};
    config.events["onStartClose"] = {trace.mark("onStartClose")};
    config.events["onClose"] = {trace.mark("onClose")};
    return Window::create(config);
  }
  const std::vector<std::string>& events() { return trace.events; }
  test::Trace trace;
};

using Events = std::vector<std::string>;

TEST_F(WindowTest, OpensAfterDelayAndFadeThenClosesAndDisposes) {
  auto w = window();
  w->doLayout();
  EXPECT_TRUE(w->isRendered());
  advanceMs(440);
  EXPECT_FALSE(w->isOpen());
  EXPECT_TRUE(events().empty());
  advanceMs(20);
  EXPECT_TRUE(w->isOpen());
  EXPECT_EQ(events(), Events{"onOpen"});
  EXPECT_EQ(w->zOrderVisual(), w->visual());  // the snapshot is gone once shown
  EXPECT_TRUE(w->visual()->visible());

  w->close();
  EXPECT_EQ(events(), (Events{"onOpen", "onStartClose"}));
  advanceMs(440);
  EXPECT_FALSE(w->disposed());
  advanceMs(20);
  EXPECT_EQ(events(), (Events{"onOpen", "onStartClose", "onClose"}));
  EXPECT_TRUE(w->disposed());
  EXPECT_TRUE(w->destroyed());
  EXPECT_EQ(uiLayer()->numChildren(), 0);
}

TEST_F(WindowTest, FadesASnapshotThatStartsTransparent) {
  auto w = window();
  w->doLayout();
  // Held in a local because the window drops its snapshot when the fade ends.
  auto shown = w->zOrderVisual();
  ASSERT_NE(shown, w->visual());  // a snapshot stands in
  EXPECT_FALSE(w->visual()->visible());
  EXPECT_EQ(shown->alpha(), 0);  // no flash during the start delay
  advanceMs(250);
  // With a 50 ms delay and a 400 ms fade this is (250 - 50) / 400 = 0.5.
  EXPECT_NEAR(shown->alpha(), 0.5, 0.05);
}

TEST_F(WindowTest, ALayoutDuringTheFadeInStillEndsShown) {
  auto w = window();
  w->doLayout();
  advanceMs(200);
  w->doLayout();  // cleans (the snapshot goes) and renders again
  // The time is 600 ms. A fade started over by the second layout would run until about 650, so the
  // window being open shows that the first one carried on.
  advanceMs(400);
  EXPECT_TRUE(w->isOpen());
  EXPECT_TRUE(w->visual()->visible());
  // The object itself is opaque: the fade's partial alpha must not stay behind on it when the
  // snapshot goes.
  EXPECT_EQ(w->visual()->alpha(), 1);
  w->destroy();
}

TEST_F(WindowTest, ShowTwiceFadesInOnce) {
  auto w = window();
  w->doLayout();
  // Called while the fade is starting, then while it runs, then when the window is open; none of
  // these may bring a second onOpen.
  w->show();
  advanceMs(100);
  w->show();
  advanceMs(1000);
  EXPECT_EQ(events(), Events{"onOpen"});
  w->show();
  advanceMs(1000);
  EXPECT_EQ(events(), Events{"onOpen"});
  w->destroy();
}

TEST_F(WindowTest, AHiddenWindowClosesAtOnce) {
  auto w = window();
  w->doLayout();
  advanceMs(500);
  w->hide();
  advanceMs(500);
  EXPECT_TRUE(w->hidden());
  EXPECT_FALSE(w->visual()->visible());
  EXPECT_TRUE(w->isRendered());  // still on its layer, invisible
  // Nothing visible is left to fade, so all closing events come inside this call.
  w->close();
  EXPECT_EQ(events(), (Events{"onOpen", "onStartClose", "onClose"}));
  EXPECT_TRUE(w->disposed());
}

TEST_F(WindowTest, CloseDuringTheFadeInNeverOpens) {
  auto w = window();
  w->doLayout();
  advanceMs(200);
  w->close();
  // The fade-out takes its full length from the moment of closing, even though the fade-in was cut
  // off at 200 ms.
  advanceMs(440);
  EXPECT_EQ(events(), Events{"onStartClose"});
  advanceMs(20);
  EXPECT_EQ(events(), (Events{"onStartClose", "onClose"}));
}

TEST_F(WindowTest, CloseRunsOnceAndItsFunctionComesLast) {
  Window::Config config;
  config.onClose = trace.mark("g");
  auto w = window(config);
  w->doLayout();
  advanceMs(500);
  w->close(trace.mark("f"));
  w->close(trace.mark("second"));
  advanceMs(500);
  // The order is fixed: event handlers, then the configured function, then the one given to the
  // first close(). The second close() is dropped along with its function.
  EXPECT_EQ(events(), (Events{"onOpen", "onStartClose", "onClose", "g", "f"}));
}

TEST_F(WindowTest, NeverRenderedWindowClosesAtOnceShowingNothing) {
  auto w = window();
  w->close();
  EXPECT_EQ(events(), (Events{"onStartClose", "onClose"}));
  EXPECT_TRUE(w->disposed());
  EXPECT_EQ(uiLayer()->numChildren(), 0);
  w->show();  // closed: nothing
  EXPECT_EQ(uiLayer()->numChildren(), 0);
}

TEST_F(WindowTest, Toggle) {
  auto w = window();
  w->toggle(false);  // not on screen: nothing
  EXPECT_FALSE(w->isRendered());
  w->toggle(true);
  EXPECT_TRUE(w->isRendered());
  advanceMs(500);
  w->toggle(true);  // shown: nothing
  EXPECT_FALSE(w->hidden());
  // Without an argument the call flips the present state: it hides the window here and shows it
  // again further down.
  w->toggle();
  EXPECT_TRUE(w->hidden());
  advanceMs(500);
  w->toggle();
  EXPECT_FALSE(w->hidden());
  advanceMs(500);
  EXPECT_TRUE(w->visual()->visible());
  // Each showing that completes reports onOpen, so handlers must cope with being called again
  // after a hide.
  EXPECT_EQ(events(), (Events{"onOpen", "onOpen"}));
  w->destroy();
}

TEST_F(WindowTest, WithoutAnimationsEverythingHappensAtOnce) {
  context().setAllowUIAnimations(false);
  auto w = window();
  w->doLayout();
  EXPECT_EQ(events(), Events{"onOpen"});
  EXPECT_TRUE(w->isOpen());
  w->close();
  EXPECT_EQ(events(), (Events{"onOpen", "onStartClose", "onClose"}));
  EXPECT_TRUE(w->disposed());
}

TEST_F(WindowTest, DestroyStopsTheFadesWithoutTheirEnds) {
  auto w = window();
  w->doLayout();
  advanceMs(100);
  w->destroy();
  advanceMs(1000);
  // Destroying is not closing: neither the pending onOpen nor the two closing events are sent.
  EXPECT_TRUE(events().empty());
}

TEST_F(WindowTest, AnOpenWindowKeepsItselfAliveUntilItCloses) {
  std::weak_ptr<Window> weak;
  {
    auto w = window();
    weak = w;
    w->doLayout();
  }
  advanceMs(500);
  ASSERT_FALSE(weak.expired());
  EXPECT_TRUE(weak.lock()->isOpen());
  // The pointer from lock() is a temporary, so the test never owns the window and its end comes
  // from the close alone.
  weak.lock()->close();
  advanceMs(500);
  EXPECT_TRUE(weak.expired());
}

}  // namespace
}  // namespace qv
