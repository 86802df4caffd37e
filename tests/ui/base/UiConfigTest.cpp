/*
 * Pins the sizes and other values that UiConfig works out from the current context's device. Each
 * test sets the desktop flag, and where needed the screen, on a fresh context and then reads the
 * values through static calls.
 */
#include "ui/base/UiConfig.h"

#include <gtest/gtest.h>

#include "ui/base/StandaloneUiContext.h"

namespace qv {
namespace {

TEST(UiConfig, TextSizesByScreenClass) {
  struct Case {
    const char* device;
    DeviceProfile::Measurement screen;
    bool desktop;
    int text, header, flyText;
  };
  // The third number is the density, which with the pixels gives the diagonal: 1280 × 720 is about
  // 1469 pixels across, and 1469 / 294 is 5 inches; 1280 × 800 at 216 comes to 7.
  const std::vector<Case> cases = {
      // Low-res is tested before phone: a small phone with a 460-pixel-high screen.
      {"low-res phone", {800, 460, 240, "Android"}, false, 17, 21, 30},
      {"5-inch phone", {1280, 720, 294, "Android"}, false, 16, 20, 21},
      {"7-inch tablet", {1280, 800, 216, "Android"}, false, 13, 14, 18},
      {"desktop", {1280, 800, 96, "Linux"}, true, 13, 14, 18},
  };
  for (const auto& c : cases) {
    // A fresh context per case keeps the previous device's measurements out of this one.
    auto& context = UiContext::resetForTesting();
    context.mutableDevice().setDesktop(c.desktop);
    context.mutableDevice().measure(c.screen);
    EXPECT_EQ(UiConfig::GENERAL_TEXT_SIZE(), c.text) << c.device;
    EXPECT_EQ(UiConfig::GENERAL_TEXT_HEADER_SIZE(), c.header) << c.device;
    EXPECT_EQ(UiConfig::GENERAL_FLY_TEXT_SIZE(), c.flyText) << c.device;
  }
}

TEST(UiConfig, PlatformDependentValues) {
  auto& context = UiContext::resetForTesting();
  context.mutableDevice().setDesktop(false);
  EXPECT_EQ(UiConfig::WINDOW_BACKGROUND_ALPHA(), 1);
  EXPECT_EQ(UiConfig::PAGE_REGION_FILTER_HEIGHT(), 40);
  context.mutableDevice().setDesktop(true);  // read anew on every call
  EXPECT_EQ(UiConfig::WINDOW_BACKGROUND_ALPHA(), 0.85);
  EXPECT_EQ(UiConfig::PAGE_REGION_FILTER_HEIGHT(), 24);
}

}  // namespace
}  // namespace qv
