/*
 * Checks how an object travels from its start pose to its target. Setters such as setX() change
 * only the target, align() starts the move or jumps, and the finish callbacks tell when it has
 * landed. The tests watch the node's position rather than the object's, drive the clock with
 * advanceMs() and count the finishes in a shared counter.
 */
#include "threeD/objects/AnimatedObject.h"

#include <gtest/gtest.h>

#include "threeD/TableTest.h"

namespace qv {
namespace {

class AnimatedObjectTest : public test::TableTest {
 protected:
  // Supplies the counting callback only when the configuration has none, so a test can still pass
  // its own.
  std::shared_ptr<AnimatedObject> mover(AnimatedObject::Config config = {}) {
    if (!config.finishAnimate)
      config.finishAnimate = [this](const std::shared_ptr<AnimatedObject>&) { ++finished; };
    auto object = AnimatedObject::create(config, MultiMaterialCube::create());
    layer().add(object);
    frame();  // the layer aligns what it adds
    return object;
  }
  float nodeX(const AnimatedObject& o) { return o.abstractObject3d()->position().x; }
  int finished = 0;
};

TEST_F(AnimatedObjectTest, AlignMovesFromTheStartPoseOrJumps) {
  struct Case {
    const char* what;
    bool jumpFlag, effects;
    float xAtOnce;  // right after align
    int finishedAtOnce;
    float xHalfway;  // 150 ms later
  };
  const Case cases[] = {
      {"a move of 0.3 s", false, true, 0, 0, 500},
      {"the jump flag", true, true, 1000, 1, 1000},
      {"3D effects off", false, false, 1000, 1, 1000},
  };
  for (const auto& c : cases) {
    AppManager::settings().allow3DEffects = c.effects;
    // Reset before mover(), so that a finish during the object's first frame would be counted too
    // and upset the totals below.
    finished = 0;
    auto object = mover({.jump = c.jumpFlag});
    object->setX(1000);
    EXPECT_EQ(nodeX(*object), 0) << c.what;  // the pose is only the target
    object->align();
    EXPECT_NEAR(nodeX(*object), c.xAtOnce, 1) << c.what;
    EXPECT_EQ(finished, c.finishedAtOnce) << c.what;
    advanceMs(150);
    EXPECT_NEAR(nodeX(*object), c.xHalfway, 60) << c.what;
    // 350 ms have now passed since align(), more than the 0.3 s of the move.
    advanceMs(200);
    EXPECT_EQ(nodeX(*object), 1000) << c.what;
    EXPECT_EQ(finished, 1) << c.what;
    EXPECT_TRUE(object->atTarget()) << c.what;
    object->align();  // nothing left to do
    advanceMs(400);
    EXPECT_EQ(finished, 1) << c.what;
    object->destroy();
  }
}

TEST_F(AnimatedObjectTest, AConfiguredJumpLandsOnceAndTheNextAlignmentMoves) {
  // The jump serves one alignment: 900 is reached at once, but the change to 300 starts a move and
  // the node is still at 900 right after align().
  auto object =
      AnimatedObject::create({.finishAnimate = [this](const std::shared_ptr<AnimatedObject>&) { ++finished; },
                              .startX = 200,
                              .jump = true},
                             MultiMaterialCube::create());
  object->setX(900);
  object->align();
  EXPECT_EQ(nodeX(*object), 900);
  object->setX(300);
  object->align();
  EXPECT_EQ(nodeX(*object), 900);
  advanceMs(350);
  EXPECT_EQ(nodeX(*object), 300);
  EXPECT_EQ(finished, 2);
}

TEST_F(AnimatedObjectTest, AlignDuringAMoveLandsAtOnceAndFinishesTwice) {
  auto object = mover();
  object->setX(1000);
  object->align();
  advanceMs(100);
  // The second align() puts the node on its target and reports a finish, yet the object still
  // counts as animating and reports again later. Code in a finish callback must therefore stand
  // being run twice.
  object->align();
  EXPECT_EQ(nodeX(*object), 1000);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(object->animating());
  advanceMs(350);
  EXPECT_EQ(finished, 2);
}

TEST_F(AnimatedObjectTest, FinishCallbacksRunPerBindingUntilDestroyed) {
  auto object = mover();
  int extra = 0;
  object->finishAnimate([&](const std::shared_ptr<AnimatedObject>&) { ++extra; });
  object->finishAnimate([&](const std::shared_ptr<AnimatedObject>&) { ++extra; });
  // Without an argument the call fires the bindings instead of adding one: both extra ones and the
  // one from the configuration.
  object->finishAnimate();
  EXPECT_EQ(extra, 2);
  EXPECT_EQ(finished, 1);
  object->destroyCallbacks();
  // A binding made after destroyCallbacks() does not run either, so extra stays at 2.
  object->finishAnimate([&](const std::shared_ptr<AnimatedObject>&) { ++extra; });
  object->finishAnimate();
  EXPECT_EQ(extra, 2);
}

TEST_F(AnimatedObjectTest, TheStartPoseComesFromAnotherObject) {
  auto deck = box({{.x = -3000, .y = 600, .z = 400, .rotationY = 180}});
  auto object = mover();
  // Copies the deck's rotation as well as its place, so the object starts turned by 180 and turns
  // back to its own target of 0 on the way.
  object->setStartPosition(*deck);
  object->setPosition(AbstractObject::Pose{.x = 0, .y = 505, .z = -3700});
  object->align();
  EXPECT_NEAR(nodeX(*object), -3000, 1);
  EXPECT_NEAR(object->abstractObject3d()->rotation().y, 180, 1e-3);
  advanceMs(350);
  EXPECT_EQ(object->abstractObject3d()->position(), glm::vec3(0, 505, -3700));
  EXPECT_EQ(object->abstractObject3d()->rotation().y, 0);
}

}  // namespace
}  // namespace qv
