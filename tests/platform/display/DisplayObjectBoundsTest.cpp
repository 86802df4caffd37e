/*
 * Checks the geometry of display objects: bounds in their own, a parent's or a sibling's space,
 * points taken to global space and back, and the setters that work through scale and rotation.
 * Most tests draw plain boxes, so the expected rectangles can be worked out by hand. The y axis
 * points down and positive angles turn clockwise.
 */
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

namespace qv {
namespace {

// Rotated bounds pass through sines and cosines, so the sides are compared within a small
// tolerance instead of exactly.
void expectRect(const Rect& actual, const Rect& expected, const std::string& what = {}) {
  EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-6) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-6) << what;
}

std::shared_ptr<Shape> box(double x, double y, double w, double h) {
  auto shape = Shape::create();
  shape->graphics().beginFill(0xFF0000);
  shape->graphics().drawRect(x, y, w, h);
  return shape;
}

TEST(DisplayObjectBounds, UnderTransformsInEachSpace) {
  struct Case {
    const char* what;
    double x, y, scaleX, scaleY, rotation;
    Rect inParent;
  };
  // A 100 x 40 box at (10, 5) in the shape's own units.
  for (const auto& c : std::vector<Case>{
           {"moved", 50, 20, 1, 1, 0, {60, 25, 100, 40}},
           {"scaled", 0, 0, 2, 0.5, 0, {20, 2.5, 200, 20}},
           {"mirrored", 0, 0, -1, 1, 0, {-110, 5, 100, 40}},
           {"quarter turn clockwise", 0, 0, 1, 1, 90, {-45, 10, 40, 100}},
           {"half turn", 0, 0, 1, 1, 180, {-110, -45, 100, 40}},
       }) {
    auto parent = Sprite::create();
    auto shape = box(10, 5, 100, 40);
    parent->addChild(shape);
    shape->setPosition(c.x, c.y);
    shape->setScaleX(c.scaleX);
    shape->setScaleY(c.scaleY);
    shape->setRotation(c.rotation);
    // Mirroring turns x from 10..110 into -110..-10, so the left edge is -110. A quarter turn
    // sends (x, y) to (-y, x): y from 5..45 becomes x from -45..-5, and the sides swap to 40 x
    // 100.
    expectRect(shape->getBounds(*parent), c.inParent, c.what);
    expectRect(shape->getBounds(*shape), {10, 5, 100, 40}, c.what);
    // The width is measured in the parent's space, so the quarter-turned box reports 40, not its
    // own 100.
    EXPECT_NEAR(shape->width(), c.inParent.width, 1e-6) << c.what;
  }
}

TEST(DisplayObjectBounds, ContainerUnitesChildrenIncludingHiddenOnes) {
  auto parent = Sprite::create();
  auto a = box(0, 0, 10, 10);
  auto b = box(0, 0, 10, 10);
  b->setPosition(50, 30);
  b->setVisible(false);
  parent->addChild(a);
  parent->addChild(b);
  // The hidden box at (50, 30) still stretches the bounds to 60 x 40. With true as the second
  // argument, boundsThrough() leaves it out and 10 x 10 remains.
  expectRect(parent->localBounds(), {0, 0, 60, 40});
  expectRect(parent->boundsThrough({}, true), {0, 0, 10, 10});
}

TEST(DisplayObjectBounds, BetweenSiblingsAndThroughNestedScales) {
  auto root = Sprite::create();
  auto left = Sprite::create();
  auto right = Sprite::create();
  root->addChild(left);
  root->addChild(right);
  left->setPosition(100, 0);
  left->setScale(2);
  right->setPosition(0, 50);
  auto shape = box(0, 0, 10, 10);
  left->addChild(shape);
  shape->setPosition(5, 5);
  // The shape sits at 5 inside a sprite scaled by 2 and moved by 100, so x is 100 + 5 * 2 = 110
  // and the side is 20. Seen from the other sprite, which lies 50 lower, y is 10 - 50 = -40.
  expectRect(shape->getBounds(*root), {110, 10, 20, 20});
  expectRect(shape->getBounds(*right), {110, -40, 20, 20});
  // The local corner (10, 10) lies at 15 in the sprite, which doubles to 30, and adding 100 to x
  // gives (130, 30).
  Point global = shape->localToGlobal({10, 10});
  EXPECT_NEAR(global.x, 130, 1e-9);
  EXPECT_NEAR(global.y, 30, 1e-9);
  Point back = shape->globalToLocal(global);
  EXPECT_NEAR(back.x, 10, 1e-9);
  EXPECT_NEAR(back.y, 10, 1e-9);
}

TEST(DisplayObjectBounds, StrokesCurvesAndMasks) {
  auto stroked = Shape::create();
  stroked->graphics().lineStyle(4, 0);
  stroked->graphics().moveTo(0, 0);
  stroked->graphics().lineTo(100, 0);
  expectRect(stroked->localBounds(), {-2, -2, 104, 4});

  auto curved = Shape::create();
  curved->graphics().beginFill(0);
  curved->graphics().moveTo(0, 0);
  curved->graphics().curveTo(50, 100, 100, 0);  // peaks at y = 50
  // The control point at y = 100 only pulls the curve. Halfway along, y is half of it, so bounds
  // taken from the control point would be twice too tall.
  expectRect(curved->localBounds(), {0, 0, 100, 50});

  auto circle = Shape::create();
  circle->graphics().beginFill(0);
  circle->graphics().drawCircle(50, 50, 20);
  expectRect(circle->localBounds(), {30, 30, 40, 40});

  auto parent = Sprite::create();
  auto content = box(0, 0, 200, 200);
  auto mask = box(20, 30, 50, 40);
  parent->addChild(content);
  parent->addChild(mask);
  content->setMask(mask);
  // The mask limits the bounds as well as the drawing, so the 200 x 200 content reports only the
  // mask's rectangle.
  expectRect(content->getBounds(*parent), {20, 30, 50, 40});
  EXPECT_TRUE(mask->isMask());
}

TEST(DisplayObjectBounds, WidthAndHeightSettersScale) {
  auto shape = box(10, 5, 100, 40);
  // The setters leave the drawing alone and solve for the scale: 50 / 100 gives 0.5 and 80 / 40
  // gives 2. An object without width has nothing to divide by, so its scale stays 1.
  shape->setWidth(50);
  shape->setHeight(80);
  EXPECT_DOUBLE_EQ(shape->scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(shape->scaleY(), 2);
  EXPECT_DOUBLE_EQ(shape->width(), 50);
  auto empty = Sprite::create();
  empty->setWidth(100);  // nothing to scale
  EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
}

TEST(DisplayObjectBounds, RotationIsNormalisedAndMatrixRoundTrips) {
  auto shape = Shape::create();
  // Angles are brought into the range above -180 up to 180: 270 becomes -90, and -540 becomes 180,
  // not -180.
  shape->setRotation(270);
  EXPECT_DOUBLE_EQ(shape->rotation(), -90);
  shape->setRotation(-540);
  EXPECT_DOUBLE_EQ(shape->rotation(), 180);
  auto other = Shape::create();
  shape->setPosition(3, 4);
  shape->setScaleX(2);
  shape->setRotation(30);
  // The second shape gets only the matrix, so its position, scale and rotation have to be
  // recovered from it.
  other->setLocalMatrix(shape->localMatrix());
  EXPECT_NEAR(other->rotation(), 30, 1e-9);
  EXPECT_NEAR(other->scaleX(), 2, 1e-9);
  EXPECT_NEAR(other->x(), 3, 1e-9);
}

}  // namespace
}  // namespace qv
