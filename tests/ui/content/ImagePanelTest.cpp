/*
 * Checks how an image panel derives its size from its parent and its aspect ratio, and how it
 * fits, centres and masks what is drawn in its interaction clip. Sizing runs through doSize alone,
 * while the mask is checked after a full doLayoutTo. Panels are destroyed by hand at the end of
 * each test.
 */
#include "ui/content/ImagePanel.h"

#include <gtest/gtest.h>

#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "ui/UiTestFixture.h"
#include "ui/component/Make.h"

namespace qv {
namespace {

// A promotion-like picture: a fixed aspect ratio.
class WideImage : public ImagePanel {
 public:
  static std::shared_ptr<WideImage> make(const Config& config) {
    auto panel = qv::make<WideImage>(config);
    // The ratio is width over height and must be set before the size pass that uses it.
    panel->setAspectRatio(2);
    return panel;
  }
};

std::shared_ptr<Shape> picture(double w, double h) {
  auto shape = Shape::create();
  shape->graphics().beginFill(0x884422);
  shape->graphics().drawRect(0, 0, w, h);
  shape->graphics().endFill();
  return shape;
}

class ImagePanelTest : public test::UiTest {};

TEST_F(ImagePanelTest, SizePassFitsTheParentAndKeepsTheAspectRatio) {
  Panel::Config parentConfig;
  parentConfig.width = Size(300);
  parentConfig.height = Size(200);
  parentConfig.padding = InsetsSpec(10);
  auto parent = Panel::create(parentConfig);
  ImagePanel::Config config;
  config.fitWidth = true;
  auto wide = WideImage::make(config);
  parent->setItem(wide);
  wide->doSize();
  // The parent's padding is taken off both sides: 300 - 2 * 10 = 280, and 280 / 2 = 140, which
  // stays within the 180 available in height.
  EXPECT_DOUBLE_EQ(wide->width(), 280);
  EXPECT_DOUBLE_EQ(wide->height(), 140) << "height from the width and the ratio";
  wide->destroy();
  parent->destroy();
}

TEST_F(ImagePanelTest, TheClipIsMaskedToThePanelAndImagesFitItsProportions) {
  ImagePanel::Config config;
  config.width = Size(100);
  config.height = Size(50);
  int clicks = 0;
  config.click = Callback([&] { ++clicks; });
  auto panel = ImagePanel::create(config);
  auto image = picture(200, 200);
  panel->interactionClip()->addChild(image);
  // The square picture is limited by the lower side of the 100 by 50 panel, so it shrinks from 200
  // to 50 both ways and keeps its proportions.
  panel->fitClipImage(*image, true);
  EXPECT_DOUBLE_EQ(image->width(), 50);
  EXPECT_DOUBLE_EQ(image->height(), 50);
  panel->centerClipImage(*image);
  // Centring moves the clip and not the image: (100 - 50) / 2 = 25.
  EXPECT_DOUBLE_EQ(panel->interactionClip()->x(), 25);
  panel->doLayoutTo(uiLayer());
  EXPECT_EQ(panel->interactionClip()->mask(), panel->mask());
  EXPECT_DOUBLE_EQ(panel->mask()->width(), 100);
  panel->clean();
  EXPECT_EQ(panel->interactionClip()->mask(), nullptr) << "clean undoes the mask once";
  panel->click();
  EXPECT_EQ(clicks, 1);
  panel->destroy();
}

}  // namespace
}  // namespace qv
