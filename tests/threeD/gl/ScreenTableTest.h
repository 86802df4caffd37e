#pragma once

#include <cstdint>
#include <memory>

#include "platform/screen/Screen.h"
#include "support/HeadlessGl.h"
#include "threeD/TableTest.h"

namespace qv::test {

// A table drawn by a real screen on the offscreen driver, hosted as the running client hosts it.
class ScreenTableTest : public TableTest {
 protected:
  ScreenTableTest(int width, int height) : width_(width), height_(height) {}

  void SetUp() override {
    context().setStage(width_, height_, 1);
    window_ = makeHeadlessWindow(width_, height_);
    ASSERT_TRUE(window_);
    screen_ = Screen::create({.window = window_, .clearColour = 0xFF000000});
    ASSERT_TRUE(screen_);
    View3DHost::install(screen_);
  }
  void TearDown() override {
    TableTest::TearDown();
    View3DHost::install({});
  }
  std::uint32_t screenPixel(int x, int y) {
    return pixelAt(screen_->compositor().readPixels(), width_, x, y);
  }

  std::shared_ptr<NativeWindow> window_;
  std::shared_ptr<Screen> screen_;

 private:
  int width_;
  int height_;
};

}  // namespace qv::test
