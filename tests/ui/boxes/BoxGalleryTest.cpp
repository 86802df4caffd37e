// An alert, a prompt and a progress window on a phone's screen over the dimmed lobby: golden
// images for the pixels and screenshots under build/screens/ui/ to look at.
#include <gtest/gtest.h>

#include "platform/display/Shape.h"
#include "platform/skin/SkinLibrary.h"
#include "support/render/RenderToPng.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/boxes/BoxTest.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/boxes/PromptWindow.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/controls/TypeField.h"
#include "ui/skin/UiSkins.h"
#include "ui/window/Overlay.h"

namespace qv {
namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 480;

std::uint32_t themed(const char* name) {
  return UiSkins::library()->theme().color(name).value_or(0xFF00FF);
}

class BoxGalleryTest : public test::BoxTest {
 protected:
  BoxGalleryTest() {
    // A phone of 800 × 480 at 240 dpi: scale 1, the phone's text sizes and opaque boxes.
    context().mutableDevice().setDesktop(false);
    context().mutableDevice().measure({kWidth, kHeight, 240, "Android"});
    context().setStage(kWidth, kHeight);
    context().setAllowUIAnimations(true);
    buildLobby();
  }

  // The screen under the overlay: the lobby's backdrop with a row of parchment tiles.
  void buildLobby() {
    auto backdrop = Shape::create();
    Gradient glow;
    glow.type = GradientType::Radial;
    glow.stops = {{themed("walnut"), 1, 0}, {themed("charcoal"), 1, 150}, {themed("charcoalDeep"), 1, 255}};
    glow.matrix = Matrix::gradientBox(kWidth * 1.2, kHeight * 1.4, 0, -kWidth * 0.1, -kHeight * 0.2);
    backdrop->graphics().beginGradientFill(glow);
    backdrop->graphics().drawRect(0, 0, kWidth, kHeight);
    backdrop->graphics().endFill();
    uiLayer()->addChild(backdrop);
    for (int i = 0; i < 4; ++i) {
      auto tile = UiSkins::instantiate("ParchmentPanel");
      tile->setPosition(40 + i * 186, 90);
      tile->setWidth(160);
      tile->setHeight(300);
      uiLayer()->addChild(tile);
    }
  }

  // Faded in, with the overlay darkened, then drawn and compared.
  ::testing::AssertionResult looksRight(const std::shared_ptr<ModalWindow>& box, const std::string& name) {
    advanceMs(4100);
    if (!box->isOpen()) return ::testing::AssertionFailure() << name << " is not open";
    auto picture = test::renderToBitmap(*uiLayer(), {.width = kWidth, .height = kHeight});
    test::renderToScreens(*uiLayer(), "ui/" + name + ".png", {.width = kWidth, .height = kHeight});
    return test::matchesGolden(*picture, "ui/boxes/golden", name);
  }
};

TEST_F(BoxGalleryTest, AnAlert) {
  AlertWindow::Config config;
  config.header = "Leave the battle?";
  config.message =
      "Your hero yields the field and the opponent takes the win. The cards you drew stay in the deck.";
  config.buttonLabels = {.ok = "Yield", .cancel = "Fight on"};
  auto box = AlertWindow::create(config);
  box->doLayout();
  EXPECT_TRUE(looksRight(box, "alert-window"));
  box->destroy();
}

TEST_F(BoxGalleryTest, APrompt) {
  PromptWindow::Config config;
  config.header = "Name your hero";
  config.message = "Three to sixteen letters.";
  config.value = "Arwen Duskmantle";
  auto box = PromptWindow::create(config);
  box->render();
  EXPECT_TRUE(looksRight(box, "prompt-window"));
  box->destroy();
}

TEST_F(BoxGalleryTest, AWarningInItsBorderedFrame) {
  ResizeableAlertWindow::Config config;
  config.header = "The forge is cold";
  config.message = "The market could not finish your purchase. No gold was taken; try again in a moment.";
  config.okOnly = true;
  auto box = ResizeableAlertWindow::create(config);
  box->doLayout();
  EXPECT_TRUE(looksRight(box, "warning-window"));
  box->destroy();
}

TEST_F(BoxGalleryTest, AProgressWindowCountingDown) {
  ProgressWindow::Config config;
  config.timeout = 8;
  config.progress = 0;
  config.loaderHeading = "Waiting for your opponent ...";
  auto box = ProgressWindow::create(config);
  box->doLayout();
  advanceMs(900);  // with the 4.1 s of the overlay: five of the eight seconds
  EXPECT_TRUE(looksRight(box, "progress-window"));
  box->destroy();
}

}  // namespace
}  // namespace qv
