/*
 * Checks when a screen draws, when it hands a frame to its window and what it does right after.
 * Most tests run on a loop whose time moves by advance(), so a frame falls at a known moment:
 * start() joins the screen to the loop, a dirty mark on the UI layer asks for a frame, and the
 * counters show whether one came. The last test instead uses a real SDL window and calls
 * renderFrame() itself.
 */
#include "platform/screen/Screen.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gfx3d/GlContextLife.h"
#include "platform/screen/CairoLayerImage.h"
#include "platform/screen/FrameFence.h"
#include "support/HeadlessGl.h"
#include "support/TempDir.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class ScreenTest : public test::VirtualLoopTest {
 protected:
  // Attaches the UI image before any test starts the screen, so the first frame has something new
  // to draw in every test of this fixture.
  void SetUp() override {
    auto window = test::makeHeadlessWindow(64, 48);
    ASSERT_TRUE(window);
    std::string error;
    screen_ = Screen::create({.window = window, .clearColour = 0xFF0000FF}, &error);
    ASSERT_TRUE(screen_) << error;
    ui_ = CairoLayerImage::create(64, 48);
    screen_->compositor().setImageLayer(ImageLayerSlot::Ui, ui_);
  }

  std::shared_ptr<Screen> screen_;
  std::shared_ptr<CairoLayerImage> ui_;
};

TEST_F(ScreenTest, FramesAreRenderedOnLoopFramesOnlyWhenSomethingChanged) {
  screen_->start();
  loop().advance(17ms);
  EXPECT_EQ(screen_->presentedFrames(), 1u);
  // One frame at 60 per second lasts 16,667 microseconds. Advancing by 17 ms therefore passes the
  // first frame but not the second, which is due at 33,333.
  EXPECT_EQ(screen_->firstPresentedAtMicros(), 16'667);
  loop().advance(1s);
  EXPECT_EQ(screen_->presentedFrames(), 1u);  // an idle screen costs no drawing
  ui_->markDirty({0, 0, 4, 4});
  loop().advance(17ms);
  EXPECT_EQ(screen_->presentedFrames(), 2u);
  screen_->stop();
  // Marked after stop(), so a change is waiting, yet the loop must no longer lead to a frame.
  ui_->markDirty({0, 0, 4, 4});
  loop().advance(100ms);
  EXPECT_EQ(screen_->presentedFrames(), 2u);
}

TEST_F(ScreenTest, WhatTheLogicDrawsInAFrameIsPresentedInThatFrame) {
  screen_->start();
  // This callback joins the loop after the screen did. Its drawing must still reach the same
  // frame, so the screen has to render after the frame callbacks whatever the order of joining.
  auto logic = loop().onFrame([&] {
    cairo_t* cr = cairo_create(ui_->surface());
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    ui_->markAllDirty();
  });
  loop().advance(17ms);
  auto frame = screen_->compositor().readPixels();
  EXPECT_TRUE(test::colourNear(test::pixelAt(frame, 64, 5, 5), 0xFFFFFFFF));
}

TEST_F(ScreenTest, ARequestedScreenshotIsWrittenAfterTheNextFrame) {
  test::TempDir dir;
  std::vector<bool> results;
  screen_->requestScreenshot(dir.path() / "one.png", [&](bool ok) { results.push_back(ok); });
  // No folder can be made under /proc, so this write fails. Its callback still runs, with false,
  // and the request before it is not affected.
  screen_->requestScreenshot("/proc/no-such-dir/two.png", [&](bool ok) { results.push_back(ok); });
  // Requests wait for a frame; the callbacks are not called from within requestScreenshot().
  EXPECT_TRUE(results.empty());
  screen_->start();
  loop().advance(17ms);
  EXPECT_EQ(results, (std::vector<bool>{true, false}));
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "one.png"));
  loop().advance(17ms);
  EXPECT_EQ(results.size(), 2u);  // each request is served once
}

TEST_F(ScreenTest, APresentedFrameIsFencedAndAFenceOfALostContextIsDroppedWithoutGl) {
  FrameFence fence;
  fence.waitForLast();  // nothing presented yet: nothing to wait for
  EXPECT_FALSE(fence.pending());
  fence.markPresented();
  EXPECT_TRUE(fence.pending());
  fence.waitForLast();
  EXPECT_FALSE(fence.pending());
  fence.markPresented();
  // Ends one context life and begins another while the fence still holds a sync from the first.
  // waitForLast() must forget that sync without passing it to GL, as deleting an unknown sync
  // raises GL_INVALID_VALUE, which the last check would catch.
  GlContextLife::end();
  GlContextLife::begin();  // the sync went with the old context
  fence.waitForLast();
  EXPECT_FALSE(fence.pending());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST(VisibleScreenTest, AVisibleWindowPresentsAnUnchangedFrameOnlyAfterTheSystemLostIt) {
  // SDL reads this variable when its video part starts, so it has to be set before the window is
  // created.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);  // shown, but on no display
  Loop::resetForTesting();
  auto window = NativeWindow::create({.width = 64, .height = 48});
  ASSERT_TRUE(window);
  auto screen = Screen::create({.window = window});
  ASSERT_TRUE(screen);
  EXPECT_TRUE(screen->renderFrame());
  EXPECT_FALSE(screen->renderFrame());
  EXPECT_EQ(screen->presentedFrames(), 1u);  // the window keeps showing the first frame
  window->requestPresent();                  // as after an expose
  // The result tells whether something was drawn anew, not whether a frame was presented: this
  // call returns false but raises the count to 2. The next call leaves it at 2, so one request
  // leads to one present.
  EXPECT_FALSE(screen->renderFrame());
  EXPECT_FALSE(screen->renderFrame());
  EXPECT_EQ(screen->presentedFrames(), 2u);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace qv
