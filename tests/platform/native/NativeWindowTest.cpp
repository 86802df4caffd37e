/*
 * Opens real windows through SDL and looks at the GL context, the video driver and the threads
 * that come with them. The epoxy calls ask about the current context, so they work only while a
 * window has made its own current. Several tests change the display variables first, because the
 * choice of driver depends on them when the window is created.
 */
#include "platform/native/NativeWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/HeadlessGl.h"

namespace qv {
namespace {

TEST(NativeWindowTest, AHeadlessWindowGetsAnEs3ContextByDefault) {
  auto window = test::makeHeadlessWindow(64, 48);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->api(), GlApi::Es30);
  EXPECT_TRUE(window->headless());
  EXPECT_FALSE(epoxy_is_desktop_gl());
  // epoxy gives the version as ten times major plus minor, so 30 means 3.0.
  EXPECT_GE(epoxy_gl_version(), 30);
  int width = 0;
  int height = 0;
  window->drawableSize(width, height);
  EXPECT_EQ(width, 64);
  EXPECT_EQ(height, 48);
  double x = 0;
  double y = 0;
  // The drawable has the size that was asked for, so the scale is 1 and the point comes back
  // unchanged.
  window->toDevicePixels(32, 24, x, y);
  EXPECT_EQ(x, 32);
  EXPECT_EQ(y, 24);
}

TEST(NativeWindowTest, DesktopGlCoreCanBeAskedFor) {
  auto window = test::makeHeadlessWindow(64, 48, GlApi::Core33);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->api(), GlApi::Core33);
  EXPECT_TRUE(epoxy_is_desktop_gl());
  EXPECT_GE(epoxy_gl_version(), 33);
}

TEST(NativeWindowTest, AHeadlessWindowNeedsNeitherADisplayNorTheDriverNamed) {
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::string error;
  auto window = NativeWindow::create({.width = 32, .height = 32, .headless = true}, &error);
  ASSERT_TRUE(window) << error;
  EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
}

TEST(NativeWindowTest, AVisibleWindowWithoutADisplayIsRefusedRatherThanDrawnOffscreen) {
  unsetenv("SDL_VIDEODRIVER");
  setenv("DISPLAY", ":9999", 1);  // no server answers there
  unsetenv("WAYLAND_DISPLAY");
  std::string error;
  EXPECT_FALSE(NativeWindow::create({.width = 32, .height = 32}, &error));
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  EXPECT_NE(error.find(":9999"), std::string::npos) << error;
}

int threadCount() {
  int count = 0;
  // Linux lists one directory here for each thread of the process.
  for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task")) ++count;
  return count;
}

TEST(NativeWindowTest, EndingTheVideoStopsTheThreadsTheDriverStartedAndAWindowCanOpenAgain) {
  // Threads left by a window of an earlier test would be counted in the baseline, so the video is
  // ended before counting.
  NativeWindow::endVideoForTheProcess();
  const int before = threadCount();
  {
    // The inner block destroys the window before the video is ended below.
    auto window = test::makeHeadlessWindow(64, 48);
    ASSERT_TRUE(window);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Waits until the drawing is done, so the driver has really worked before its threads are
    // counted.
    glFinish();
  }
  NativeWindow::endVideoForTheProcess();
  EXPECT_EQ(threadCount(), before);
  EXPECT_TRUE(test::makeHeadlessWindow(16, 16));
}

TEST(NativeWindowTest, ASizeOfNothingIsRefusedWithAReason) {
  std::string error;
  // One side of zero is enough for a refusal, even though the height is usable.
  EXPECT_FALSE(NativeWindow::create({.width = 0, .height = 48, .headless = true}, &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace qv
