/*
 * Drives the click pointer and the swipe pointer through aiming, showing, hiding and destroying,
 * moving the clock by hand between the steps. Positions, opacity and the projected press point are
 * read after each advance. The durations are chosen around the animations, so changing a fade or
 * loop time in the pointers also changes what these tests see.
 */
#include <gtest/gtest.h>

#include "platform/gfx3d/Material.h"
#include "platform/gfx3d/Mesh.h"
#include "platform/tween/Timeline.h"
#include "threeD/TableTest.h"
#include "threeD/table/objects/Card3D.h"
#include "threeD/tutorial/TutorialHelper3D.h"
#include "threeD/tutorial/TutorialSwipeHelper3D.h"

namespace qv {
namespace {

class TutorialPointersTest : public test::TableTest {
 protected:
  // A box at height 505, the base for the pointer heights checked below.
  std::shared_ptr<BaseObject> target(double x, double z) {
    BaseObject::Config config;
    config.x = x;
    config.y = 505;
    config.z = z;
    auto object = box(config);
    layer().add(object);
    return object;
  }
  template <class H>
  std::shared_ptr<H> make() {
    typename H::Config config;
    config.helperLayer = layerPtr();
    return H::create(config);
  }
};

TEST_F(TutorialPointersTest, TheClickPointerBobsOverItsTargetAndLeavesAfterItsFade) {
  auto deck = target(2000, -1500);
  auto pointer = make<TutorialHelper3D>();
  EXPECT_FALSE(pointer->shown()) << "made hidden";
  pointer->lockTarget(deck);
  const double h = pointer->height();
  EXPECT_DOUBLE_EQ(pointer->x(), 2000);
  EXPECT_DOUBLE_EQ(pointer->z(), -1500);
  // At rest the pointer's centre is half its height above the target, so its lower edge touches
  // it. At 750 ms the centre is a full height above, at 505 + h.
  EXPECT_DOUBLE_EQ(pointer->y(), 505 + h / 2);
  pointer->show();
  auto loop = pointer->helperSequence();
  EXPECT_TRUE(pointer->shown());
  advanceMs(750);
  EXPECT_NEAR(pointer->abstractObject3d()->position().y, 505 + h, 1) << "risen by half its height";
  pointer->show();
  EXPECT_EQ(pointer->helperSequence(), loop) << "a second show keeps the loop";
  EXPECT_NEAR(pointer->helperMaterial()->alpha(), 0.99, 0.01);

  // The fade lasts longer than 250 ms and is over by 550 ms. A show in between is ignored and does
  // not cancel the hide, so the pointer still ends hidden.
  pointer->hide();
  advanceMs(250);
  pointer->show();
  EXPECT_TRUE(pointer->shown()) << "still fading out";
  advanceMs(300);
  EXPECT_FALSE(pointer->shown()) << "the show during the fade-out changed nothing";
  pointer->show();
  pointer->hide();
  // Destroyed with the fade still running; the clock then passes the fade's end to prove that its
  // completion is harmless.
  pointer->destroy();
  advanceMs(600);
  EXPECT_TRUE(pointer->destroyed()) << "the end of the fade does nothing to a destroyed pointer";
}

TEST_F(TutorialPointersTest, AimingAtNothingLeavesThePointerWhereItWas) {
  auto pointer = make<TutorialHelper3D>();
  pointer->lockTarget(target(300, 400));
  // No item has this name, so the second aim must leave the first target's position untouched.
  pointer->lockTarget(RenderLayer::getItem("nothing"));
  EXPECT_DOUBLE_EQ(pointer->x(), 300);
  EXPECT_DOUBLE_EQ(pointer->z(), 400);
  pointer->destroy();
}

TEST_F(TutorialPointersTest, TheSwipeArrowLiesWhereTheOrientationSends) {
  const double card = Card3D::kCardWidth;
  struct Case {
    const char* orientation;
    double turn, x, z;
  };
  // Offsets are parts of a card width along the table: dismiss turns the arrow 45 degrees and puts
  // it a third of a card out on both x and z.
  const std::vector<Case> cases = {
      {"buff", -90, -card / 2, 0}, {"dismiss", 45, card / 3, card / 3}, {"play", 0, 0, card / 2}};
  auto pointer = make<TutorialSwipeHelper3D>();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.orientation);
    pointer->setOrientation(c.orientation);
    auto arrow = pointer->swipeArrowObject();
    EXPECT_NEAR(arrow->rotation().y, c.turn, 1e-3);
    EXPECT_NEAR(arrow->position().x, c.x, 1e-3);
    EXPECT_NEAR(arrow->position().z, c.z, 1e-3);
  }
  // With the target at the origin, the pointer's x is the slide itself: half a card to the left
  // after 2750 ms.
  auto card3d = target(0, 0);
  pointer->setOrientation("buff");
  pointer->lockTarget(card3d);
  pointer->show();
  advanceMs(750 + 2000);
  EXPECT_NEAR(pointer->abstractObject3d()->position().x, -card / 2, 1) << "slid toward -x";
  EXPECT_NEAR(pointer->helperSwipeMaterial()->alpha(), 0.99, 0.02) << "the arrow faded in while pressed";
  pointer->destroy();
}

// A card still gliding into its row when the lesson aims: both pointers press where it is now.
TEST_F(TutorialPointersTest, BothPointersFollowAMovingTargetWhileShown) {
  // A generic lambda, since the two pointer classes are passed by their own types.
  auto check = [&](auto pointer) {
    auto card = target(0, 0);
    pointer->lockTarget(card);
    pointer->show();
    for (double x : {150.0, 400.0, 900.0}) {
      card->setX(x);
      // One short step is enough for the pointer to catch up; the press point is compared with the
      // card's projected centre to within one unit.
      advanceMs(20);
      auto pressed = pointer->pressPoint();
      auto drawn = card->getCenterProjection();
      ASSERT_TRUE(pressed && drawn);
      EXPECT_NEAR(pressed->x, drawn->x, 1) << x;
      EXPECT_NEAR(pressed->y, drawn->y, 1) << x;
    }
    pointer->hide();
    // Following stops with the hide, so the fade is allowed to finish before the resting point is
    // noted.
    advanceMs(600);
    const auto left = pointer->pressPoint();
    card->setX(-700);
    advanceMs(20);
    EXPECT_EQ(pointer->pressPoint()->x, left->x) << "a hidden pointer no longer follows";
    pointer->destroy();
    // The target outlives the pointer and moves once more, which must not reach the destroyed
    // pointer.
    card->setX(0);
    advanceMs(20);
  };
  check(make<TutorialHelper3D>());
  check(make<TutorialSwipeHelper3D>());
}

TEST_F(TutorialPointersTest, PointersShareOneTexturePerCaptionAndOnePlanePerSize) {
  auto first = make<TutorialSwipeHelper3D>();
  auto second = make<TutorialSwipeHelper3D>();
  // Compares the shared pointers themselves, so equal copies would not pass.
  EXPECT_EQ(first->arrowObject()->geometry(), second->arrowObject()->geometry());
  EXPECT_EQ(first->helperMaterial()->texture(), second->helperMaterial()->texture());
  auto click = make<TutorialHelper3D>();
  EXPECT_NE(click->helperMaterial()->texture(), first->helperMaterial()->texture()) << "another caption";
  // The casts to the common base give the list one element type.
  for (auto* pointer : {static_cast<TutorialHelper3D*>(first.get()),
                        static_cast<TutorialHelper3D*>(second.get()), click.get()})
    pointer->destroy();
  EXPECT_NE(TutorialHelper3D::helperGeometry(), nullptr) << "the planes outlive the pointers";
}

}  // namespace
}  // namespace qv
