/*
 * Checks how many target frames the last frame took, first with frame times given by hand and then
 * with those of the virtual loop.
 */
#include "core/app/FrameTiming.h"

#include <gtest/gtest.h>

#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

class FrameTimingTest : public test::VirtualLoopTest {};

TEST_F(FrameTimingTest, OffsetCountsTargetFramesTheLastFrameTook) {
  loop().setFrameRate(30);
  FrameTiming timing(loop());
  // 1000 / 30 is 33.3, cut to whole milliseconds.
  EXPECT_EQ(timing.frameTargetTime(), 33);
  EXPECT_EQ(timing.nextFrameOffset(), 1) << "before the second frame";
  timing.onFrame(1000);
  // One frame has no predecessor to measure from.
  EXPECT_EQ(timing.lastFrameTime(), 0);
  timing.onFrame(1070);
  // Part of a frame counts as a whole one: 70 / 33 = 2.1 gives 3, 20 ms gives 1, and 66 ms is
  // exactly 2.
  EXPECT_EQ(timing.nextFrameOffset(), 3);
  timing.onFrame(1090);
  EXPECT_EQ(timing.nextFrameOffset(), 1);
  timing.onFrame(1156);
  EXPECT_EQ(timing.nextFrameOffset(), 2);
  timing.onFrame(1190);
  EXPECT_EQ(timing.nextFrameOffset(), 1) << "34 ms is one 33 ms frame measured in whole milliseconds";
}

TEST_F(FrameTimingTest, FollowsTheLoopsFrames) {
  FrameTiming timing(loop());
  EXPECT_EQ(timing.frameTargetTime(), 16);
  auto moving = loop().onFrame([] {});  // something on the screen moves, so frames come
  loop().advance(std::chrono::milliseconds(100));
  EXPECT_GE(timing.lastFrameTime(), 16);
  // A 60 fps frame lasts 16.7 ms, so whole milliseconds give 16 or 17 against a target of 16.
  EXPECT_LE(timing.lastFrameTime(), 17);
  EXPECT_EQ(timing.nextFrameOffset(), 1) << "a 17 ms frame at 60 fps is on time";
}

}  // namespace
}  // namespace qv
