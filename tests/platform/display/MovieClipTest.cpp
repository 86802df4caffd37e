/*
 * Steps timeline clips through their frames, by direct jumps and by a virtual loop whose clock the
 * tests advance by hand. Frames count from 1, and placements, poses, labels and scripts are all
 * tied to frame numbers. A playing clip moves on only while it is on a stage, so the tests of
 * playback attach it first, while jumps work without a stage.
 */
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"

#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "support/VirtualLoopTest.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class MovieClipTest : public test::VirtualLoopTest {
 protected:
  DisplayObjectPtr named(const std::string& name) {
    auto shape = Shape::create();
    shape->setName(name);
    return shape;
  }
  std::vector<std::string> shown(const MovieClip& clip) {
    std::vector<std::string> names;
    for (const auto& child : clip.children()) names.push_back(child->name());
    return names;
  }
};

TEST_F(MovieClipTest, EachFrameShowsItsChildrenInPlacementOrder) {
  auto clip = MovieClip::create(3);
  auto back = named("back"), normal = named("normal"), hover = named("hover");
  // The numbers are the first and last frame that show the child, both included: normal lives on
  // frame 1 only, and hover takes its place from frame 2.
  clip->placeChild(back, 1, 3);
  clip->placeChild(normal, 1, 1);
  clip->placeChild(hover, 2, 3);
  auto added = named("added");
  clip->addChild(added);  // by code: stays on every frame, above the timeline
  EXPECT_EQ(shown(*clip), (std::vector<std::string>{"back", "normal", "added"}));
  clip->gotoAndStop(2);
  EXPECT_EQ(shown(*clip), (std::vector<std::string>{"back", "hover", "added"}));
  EXPECT_EQ(clip->getChildByName("normal"), nullptr);
  clip->gotoAndStop(1);
  EXPECT_EQ(clip->getChildByName("normal"), normal) << "the same object comes back";
  clip->gotoAndStop(99);
  EXPECT_EQ(clip->currentFrame(), 3) << "out of range is clamped";
}

TEST_F(MovieClipTest, PlaysOneFramePerDisplayFrameAndLoops) {
  auto stage = Stage::create({});
  auto clip = MovieClip::create(3);
  stage->addChild(clip);
  EXPECT_FALSE(clip->isPlaying());
  loop().advance(100ms);
  EXPECT_EQ(clip->currentFrame(), 1) << "stopped until told to play";
  clip->play();
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    // 16667 microseconds is a sixtieth of a second rounded up, just enough for one frame to fall
    // due in each pass.
    loop().advance(std::chrono::microseconds(16667));
    frames.push_back(clip->currentFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{2, 3, 1, 2}));
  clip->stop();
  loop().advance(100ms);
  EXPECT_EQ(clip->currentFrame(), 2);
  clip->gotoAndPlay(1);
  loop().advance(std::chrono::microseconds(16667));
  EXPECT_EQ(clip->currentFrame(), 2);
}

// A clip shows nothing off the stage, and one of a single frame nothing new: neither asks the
// loop for frames, and the playhead goes on once the clip is on a stage.
TEST_F(MovieClipTest, AClipOffTheStageOrOfOneFrameAsksForNoFrames) {
  auto still = MovieClip::create(1);
  still->play();
  auto waiting = MovieClip::create(3);
  waiting->play();
  loop().advance(100ms);
  EXPECT_EQ(loop().frameCount(), 0u);
  EXPECT_EQ(waiting->currentFrame(), 1);
  auto stage = Stage::create({});
  stage->addChild(waiting);
  // Two frame periods, which take the playhead from 1 to 3.
  loop().advance(std::chrono::microseconds(33334));
  EXPECT_EQ(waiting->currentFrame(), 3);
  stage->removeChild(waiting);
  // One more period passes before the count is read, so a frame already asked for at the removal
  // cannot spoil the comparison.
  loop().advance(std::chrono::microseconds(16667));
  const auto framesOff = loop().frameCount();
  loop().advance(1s);
  EXPECT_EQ(loop().frameCount(), framesOff) << "taken off the stage, it waits again";
  EXPECT_TRUE(waiting->isPlaying());
}

TEST_F(MovieClipTest, LabelsScriptsAndPoses) {
  auto clip = MovieClip::create(4);
  clip->setFrameLabel(3, "open");
  auto arm = named("arm");
  clip->placeChild(arm, 1, 4);
  clip->setPose(arm, 1, {.x = 10});
  clip->setPose(arm, 3, {.x = 30, .rotation = 90, .alpha = 0.5});
  int scripts = 0;
  clip->addFrameScript(3, [&](MovieClip& self) {
    ++scripts;
    self.stop();
  });
  // The clip already stands on frame 1, so that frame's pose took effect without a jump.
  EXPECT_DOUBLE_EQ(arm->x(), 10);
  // The script of frame 3 runs within this call and its stop wins over the play, so the clip is
  // already still on return.
  clip->gotoAndPlay("open");
  EXPECT_EQ(clip->currentFrame(), 3);
  EXPECT_EQ(clip->currentLabel(), "open");
  EXPECT_FALSE(clip->isPlaying()) << "the frame script stopped it";
  EXPECT_EQ(scripts, 1);
  EXPECT_DOUBLE_EQ(arm->x(), 30);
  EXPECT_DOUBLE_EQ(arm->rotation(), 90);
  clip->gotoAndStop(4);
  EXPECT_DOUBLE_EQ(arm->x(), 30) << "a pose holds until the next keyframe";
  // An unknown label leaves the playhead where it was.
  clip->gotoAndStop("nothing");
  EXPECT_EQ(clip->currentFrame(), 4);
  EXPECT_EQ(clip->frameOfLabel("open"), 3);
}

TEST_F(MovieClipTest, StopAllReachesNestedClips) {
  auto outer = MovieClip::create(2);
  auto holder = Sprite::create();
  auto inner = MovieClip::create(2);
  outer->addChild(holder);
  holder->addChild(inner);
  outer->play();
  inner->play();
  // The holder is a plain sprite, so the walk has to pass through containers that are no clips to
  // reach inner.
  MovieClip::stopAll(*outer);
  EXPECT_FALSE(outer->isPlaying());
  EXPECT_FALSE(inner->isPlaying());
}

TEST_F(MovieClipTest, DestroyedClipStopsTicking) {
  std::weak_ptr<MovieClip> weak;
  {
    auto clip = MovieClip::create(2);
    clip->play();
    weak = clip;
  }
  EXPECT_TRUE(weak.expired()) << "playing does not keep a clip alive";
  loop().advance(50ms);
}

}  // namespace
}  // namespace qv
