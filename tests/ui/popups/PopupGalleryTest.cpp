// A bubble popup pointing at its button and a tool tip over another, on a lobby-like backdrop:
// golden images for the pixels and screenshots under build/screens/ui/ to look at.
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/skin/SkinLibrary.h"
#include "support/render/RenderToPng.h"
#include "ui/button/InfoButton.h"
#include "ui/button/WindowButton.h"
#include "ui/interaction/StagedUiTest.h"
#include "ui/popups/InfoPopup.h"
#include "ui/popups/ToolTip.h"

namespace qv {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 400;

// A colour name the theme lacks comes back as magenta, 0xFF00FF, so a wrong name stands out in the
// picture instead of stopping the test.
std::uint32_t themed(const char* name) {
  return UiSkins::library()->theme().color(name).value_or(0xFF00FF);
}

class PopupGalleryTest : public test::StagedUiTest {
 protected:
  PopupGalleryTest() {
    // Popup state is shared across tests, so it is cleared before the scene is built and again in
    // the destructor.
    SmallPopup::resetForTesting();
    stageAt(kWidth, kHeight, 1);
    auto backdrop = Shape::create();
    Gradient glow;
    glow.type = GradientType::Radial;
    glow.stops = {{themed("walnut"), 1, 0}, {themed("charcoal"), 1, 150}, {themed("charcoalDeep"), 1, 255}};
    // The gradient box is 832 × 600 and shifted by (-96, -100), which puts its centre at (320,
    // 200), the middle of the stage, and makes it wider and taller than the stage.
    glow.matrix = Matrix::gradientBox(kWidth * 1.3, kHeight * 1.5, 0, -kWidth * 0.15, -kHeight * 0.25);
    backdrop->graphics().beginGradientFill(glow);
    backdrop->graphics().drawRect(0, 0, kWidth, kHeight);
    backdrop->graphics().endFill();
    uiLayer()->addChild(backdrop);
  }
  ~PopupGalleryTest() override {
    for (auto& button : buttons) button->destroy();
    SmallPopup::resetForTesting();
  }
  // Keeps each button in the list the destructor walks, so a test that ignores the returned
  // pointer still gets its button destroyed.
  std::shared_ptr<Button> button(std::shared_ptr<Button> made, double x, double y) {
    made->setX(x);
    made->setY(y);
    made->renderTo(uiLayer());
    buttons.push_back(made);
    return made;
  }
  BitmapDataPtr screen() { return test::renderToBitmap(*uiLayer(), {.width = kWidth, .height = kHeight}); }

  std::vector<std::shared_ptr<Button>> buttons;
};

TEST_F(PopupGalleryTest, AnInfoBubblePointsAtItsButton) {
  auto info = button(InfoButton::create(), 92, 92);
  button(WindowButton::create({.label = "Claim"}), 60, 300);
  auto popup = InfoPopup::create(
      {{.target = info->graphic()},
       "Daily bonus",
       "Come back every day to claim a reward. Five days in a row earn a chest of gold and a rare card."});
  popup->doLayout();
  advanceMs(600);
  // An unopened popup stops the test here, before a wrong picture is written or compared.
  ASSERT_TRUE(popup->isOpen());
  auto picture = screen();
  test::renderToScreens(*uiLayer(), "ui/popup-arrow.png", {.width = kWidth, .height = kHeight});
  EXPECT_TRUE(test::matchesGolden(*picture, "ui/golden", "popup-arrow"));
}

TEST_F(PopupGalleryTest, AToolTipRestsBesideThePointer) {
  auto market = button(WindowButton::create({.label = "Market"}), 250, 200);
  auto tip = ToolTip::create({.content = "Buy packs, cards and outfits", .target = market->graphic()});
  moveTo(300, 215);
  // 1500 ms of rest before the tip appears, then 500 ms for its fade, so the picture does not
  // catch a half-transparent tip.
  advanceMs(1500 + 500);
  ASSERT_TRUE(tip->isOpen());
  auto picture = screen();
  test::renderToScreens(*uiLayer(), "ui/tool-tip.png", {.width = kWidth, .height = kHeight});
  EXPECT_TRUE(test::matchesGolden(*picture, "ui/golden", "tool-tip"));
  // Destroyed by hand, since the fixture's destructor destroys just the buttons.
  tip->destroy();
}

}  // namespace
}  // namespace qv
