/*
 * Gives tests a GL window that needs no screen, and a colour comparison with some tolerance. A
 * window that cannot be made fails the test without stopping it, and the caller then receives
 * null.
 */
#include "support/HeadlessGl.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace qv::test {

std::shared_ptr<NativeWindow> makeHeadlessWindow(int width, int height, std::optional<GlApi> api) {
  // Must come before the window is created, since SDL picks its video driver on starting up.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::string error;
  auto window =
      NativeWindow::create({.width = width, .height = height, .headless = true, .api = api}, &error);
  EXPECT_TRUE(window) << "no headless GL window: " << error;
  return window;
}

::testing::AssertionResult colourNear(std::uint32_t actual, std::uint32_t expected, int tolerance) {
  // Compares byte by byte, so each channel has to keep within the tolerance by itself.
  for (int shift : {24, 16, 8, 0}) {
    int a = static_cast<int>((actual >> shift) & 0xFF);
    int e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      char text[64];
      std::snprintf(text, sizeof text, "0x%08X is not 0x%08X", actual, expected);
      return ::testing::AssertionFailure() << text;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace qv::test
