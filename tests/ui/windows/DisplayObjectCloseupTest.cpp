/*
 * Checks a closeup that enlarges a display object to fit the stage and grows it from a given point
 * to the centre. create() already sizes the object and sets its final place; doLayout() then
 * starts the visual small and transparent at the given point.
 */
#include "ui/windows/DisplayObjectCloseup.h"

#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "ui/UiTestFixture.h"
#include "ui/base/ZOrder.h"

namespace qv {
namespace {

class DisplayObjectCloseupTest : public test::UiTest {
 protected:
  DisplayObjectCloseupTest() { context().setStage(800, 480); }
  static std::shared_ptr<Shape> picture(double w, double h) {
    auto shape = Shape::create();
    shape->graphics().beginFill(0xC08A3E);
    shape->graphics().drawRect(0, 0, w, h);
    shape->graphics().endFill();
    return shape;
  }
};

TEST_F(DisplayObjectCloseupTest, GrowsFromItsPointToTheLargestFitCentred) {
  auto image = picture(100, 50);
  auto closeup = DisplayObjectCloseup::create({.displayObject = image, .fromPosition = {60, 300}});
  // The factor is 7: 100 becomes 700, which leaves 50 free on either side of the 800 stage, and 50
  // becomes 350. Centring gives (480 - 350) / 2 = 65 for y.
  EXPECT_NEAR(image->width(), 700, 1e-9);
  EXPECT_NEAR(image->height(), 350, 1e-9);
  EXPECT_DOUBLE_EQ(closeup->x(), 50);
  EXPECT_DOUBLE_EQ(closeup->y(), 65);
  EXPECT_EQ(closeup->zOrder(), ZOrder::CLOSEUPS);
  closeup->doLayout();
  const auto& shown = closeup->visual();
  EXPECT_DOUBLE_EQ(shown->x(), 60);
  EXPECT_DOUBLE_EQ(shown->y(), 300);
  EXPECT_DOUBLE_EQ(shown->scaleX(), 0.3);
  EXPECT_DOUBLE_EQ(shown->alpha(), 0);
  advanceMs(200);
  EXPECT_GT(shown->scaleX(), 0.3);
  EXPECT_LT(shown->scaleX(), 1);
  advanceMs(200);
  EXPECT_DOUBLE_EQ(shown->x(), 50);
  EXPECT_DOUBLE_EQ(shown->y(), 65);
  // The visual ends at scale 1 while the image is seven times its drawn size: the enlargement sits
  // on the image, the growing on the visual.
  EXPECT_DOUBLE_EQ(shown->scaleX(), 1);
  EXPECT_DOUBLE_EQ(shown->alpha(), 1);
  EXPECT_TRUE(closeup->isOpen());
  closeup->close();
  advanceMs(500);
  EXPECT_TRUE(closeup->destroyed());
  EXPECT_EQ(image->parentObject(), nullptr);
}

TEST_F(DisplayObjectCloseupTest, AClickAnywhereClosesOnlyWhenAsked) {
  auto plain = DisplayObjectCloseup::create({.displayObject = picture(40, 40), .fromPosition = {0, 0}});
  auto closing = DisplayObjectCloseup::create(
      {.displayObject = picture(40, 40), .fromPosition = {0, 0}, .clickAnywhereClose = true});
  // Both go through the same steps, so the flag is the one difference between them.
  for (const auto& closeup : {plain, closing}) {
    closeup->doLayout();
    advanceMs(400);
    MouseEvent click(MouseEvent::kClick, true);
    closeup->visual()->dispatchEvent(click);
  }
  EXPECT_FALSE(plain->closed());
  // No time has passed since the click, so closed() turns true as soon as closing starts, not when
  // the fade-out ends.
  EXPECT_TRUE(closing->closed());
  plain->close();
  advanceMs(500);
}

}  // namespace
}  // namespace qv
