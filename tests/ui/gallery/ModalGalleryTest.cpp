// A modal window over its overlay on a lobby-like screen, with the toolkit's buttons in each of
// their looks: a golden image for the pixels and a screenshot under build/screens/ui/ to look at.
#include <gtest/gtest.h>

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/text/TextField.h"
#include "support/render/RenderToPng.h"
#include "ui/UiTestFixture.h"
#include "ui/base/UiConfig.h"
#include "ui/button/CheckConfirmButton.h"
#include "ui/button/InfoButton.h"
#include "ui/button/UnlockButton.h"
#include "ui/button/WindowButton.h"
#include "ui/button/WindowButtonSmall.h"
#include "ui/button/WindowHugeButton.h"
#include "ui/effects/ComponentTint.h"
#include "ui/effects/SmallPreloader.h"
#include "ui/panel/BorderPanel.h"
#include "ui/skin/ClipUtil.h"
#include "ui/window/LargeWindow.h"
#include "ui/window/ModalWindow.h"

namespace qv {
namespace {

// The stage, the backdrop and both kinds of picture share this size, so a change here also changes
// the dimensions the golden images must have.
constexpr int kStageWidth = 800;
constexpr int kStageHeight = 480;

// A name the theme lacks gives magenta, which then shows in the picture instead of ending the
// test.
std::uint32_t themed(const char* name) {
  return UiSkins::library()->theme().color(name).value_or(0xFF00FF);
}

// The height is 24 whatever the font size. The width is set by the caller because centred text is
// centred within it, so callers pass the width of the tile or window the words belong to.
std::shared_ptr<TextField> text(const std::string& words, ClipTextOptions options, double width) {
  auto field = TextField::create();
  field->setWidth(width);
  field->setHeight(24);
  ClipUtil::applyText(*field, words, options);
  return field;
}

// Builds the scene by hand in two steps, the lobby and then the modal window, and keeps what it
// renders itself in its fields so that TearDown can destroy it. Simulated time has to pass before
// a picture is taken, as buttons, overlay and tint reach their final look gradually.
class ModalGalleryTest : public test::UiTest {
 protected:
  ModalGalleryTest() {
    context().setStage(kStageWidth, kStageHeight);
    context().mutableDevice().setDesktop(false);  // the phone build: opaque window backgrounds
  }

  // What lies under the overlay: the screen's backdrop and a large window with a few tiles.
  void buildLobby() {
    auto backdrop = Shape::create();
    Gradient glow;
    glow.type = GradientType::Radial;
    glow.stops = {{themed("walnut"), 1, 0}, {themed("charcoal"), 1, 150}, {themed("charcoalDeep"), 1, 255}};
    // The box is 960 × 672 and starts at (-80, -96), which puts the middle of the glow at the
    // middle of the stage, (400, 240).
    glow.matrix = Matrix::gradientBox(kStageWidth * 1.2, kStageHeight * 1.4, 0, -kStageWidth * 0.1,
                                      -kStageHeight * 0.2);
    backdrop->graphics().beginGradientFill(glow);
    backdrop->graphics().drawRect(0, 0, kStageWidth, kStageHeight);
    backdrop->graphics().endFill();
    uiLayer()->addChild(backdrop);

    auto content = Component::create();
    LargeWindow::Config config;
    config.item = content;
    lobby_ = LargeWindow::create(config);
    // Laid out before the region width of its border is read for the header band below.
    lobby_->doLayout();
    auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(lobby_->visual());
    for (int i = 0; i < 4; ++i) {
      auto tile = UiSkins::instantiate("ParchmentPanel");
      // Tiles 160 wide at a step of 182 leave gaps of 22; the last one runs from 586 to 746.
      tile->setPosition(40 + i * 182, 66);
      tile->setWidth(160);
      tile->setHeight(220);
      container->addChild(tile);
    }
    auto band = UiSkins::instantiate("HeaderBand");
    band->setPosition(20, 18);
    band->setWidth(lobby_->border()->regionWidth());
    container->addChild(band);
    auto title = text("The Ember Court",
                      {.font = "Georgia", .bold = true, .size = 20, .color = themed("goldLight")}, 400);
    title->setPosition(32, 21);
    container->addChild(title);
    for (int i = 0; i < 4; ++i) {
      // A caption has the x and width of its tile, so centring the words centres them on it. At y
      // 250 it lies inside the tile, which ends at 66 + 220 = 286, and it is added later so that
      // it is drawn on top.
      auto caption =
          text(std::vector<std::string>{"Heroes", "Decks", "Market", "Quests"}[i],
               {.font = "Georgia", .bold = true, .size = 16, .center = true, .color = themed("ink")}, 160);
      caption->setPosition(40 + i * 182, 250);
      container->addChild(caption);
    }
    auto play = WindowButton::create({.label = "Play"});
    play->setX(40);
    play->setY(310);
    play->renderTo(container);
    buttons_.push_back(play);
    // The large window test takes its picture right after this, so without the wait the button
    // would still be partly transparent there.
    advanceMs(500);  // faded in
  }

  // Puts the whole window into one sprite and only then hands it over as the modal's visual.
  // Children added later are drawn over earlier ones, so the order runs from the background
  // through frame and band to text and buttons.
  std::shared_ptr<ModalWindow> buildModal() {
    constexpr int w = 660, h = 300;
    auto container = Sprite::create();
    auto frame = BorderPanel::create();
    // The size comes first, since the cover and region values read below place everything else.
    frame->setSize(w, h);
    auto background = Shape::create();
    Gradient fill;
    fill.type = GradientType::Linear;
    fill.stops = {
        {themed("charcoalLight"), 1, 0}, {themed("charcoal"), 1, 150}, {themed("charcoalDeep"), 1, 255}};
    // The gradient box equals the cover area, so the first and last colours land on its edges.
    fill.matrix =
        Matrix::gradientBox(frame->coverWidth(), frame->coverHeight(), 90, frame->coverX(), frame->coverY());
    background->graphics().beginGradientFill(fill);
    background->graphics().drawRect(frame->coverX(), frame->coverY(), frame->coverWidth(),
                                    frame->coverHeight());
    background->graphics().endFill();
    // Added before the frame is rendered, so the border is drawn over the edges of the background.
    container->addChild(background);
    frame->renderTo(container);

    auto band = UiSkins::instantiate("HeaderBand");
    band->setPosition(frame->coverX(), frame->regionY());
    band->setWidth(frame->coverWidth());
    container->addChild(band);
    auto heading =
        text("Choose your path",
             {.font = "Georgia", .bold = true, .size = 20, .center = true, .color = themed("goldLight")}, w);
    heading->setY(frame->regionY() + 4);
    container->addChild(heading);
    auto message = text("The gates of the Ember Court open at dusk. Every look a button can take:",
                        {.font = "Verdana", .size = 13, .center = true, .color = themed("textLight")}, w);
    message->setY(frame->regionY() + 48);
    container->addChild(message);

    // The four looks of one button family.
    const double rowX = (w - (4 * 140 + 3 * 12)) / 2.0;
    auto normal = WindowButton::create({.label = "Normal"});
    auto hover = WindowButton::create({.label = "Hover"});
    auto disabled = WindowButton::create({.label = "Disabled", .disabled = true});
    auto active = WindowButton::create({.label = "Active", .active = true});
    // No pointer moves in this scene, so the hover look is brought about by sending the roll-over
    // straight to the skin.
    MouseEvent over(MouseEvent::kRollOver, false);
    hover->skin()->dispatchEvent(over);
    int column = 0;
    for (const auto& button : {normal, hover, disabled, active}) {
      // The row is 4 * 140 + 3 * 12 = 596 wide, so it starts at (660 - 596) / 2 = 32. A step of
      // 152 is one button and one gap, which gives 32, 184, 336 and 488.
      button->setX(rowX + column++ * 152);
      button->setY(frame->regionY() + 88);
      button->renderTo(container);
      buttons_.push_back(button);
    }

    // The large button, recommended by a tint, and the small and square ones.
    auto tint = ComponentTint::create({.redOffset = 50, .greenOffset = 27});
    Button::Config battleConfig;
    battleConfig.effects = {tint};
    battleConfig.label = "Battle";
    auto battle = WindowHugeButton::create(battleConfig);
    battle->setX(rowX);
    battle->setY(frame->regionY() + 160);
    battle->renderTo(container);
    // The tint only begins here and needs time to reach its full offsets; the long wait in the
    // test covers it.
    battle->startEffect();
    buttons_.push_back(battle);

    auto send = WindowButtonSmall::create({.label = "Send"});
    send->setX(rowX + 250);
    send->setY(frame->regionY() + 174);
    send->renderTo(container);
    buttons_.push_back(send);
    double iconX = rowX + 368;
    // The list type is written out because pointers to three different classes give a bare braced
    // list no common type to deduce.
    for (const std::shared_ptr<Button>& icon : std::initializer_list<std::shared_ptr<Button>>{
             InfoButton::create(), UnlockButton::create(), CheckConfirmButton::create()}) {
      icon->setX(iconX);
      icon->setY(frame->regionY() + 174);
      icon->renderTo(container);
      buttons_.push_back(icon);
      // The icons stand at 400, 444 and 488, which leaves iconX at 532 for the spinner.
      iconX += 44;
    }
    spinner_ = SmallPreloader::create();
    // Shifted by 14 both ways from where a fourth icon would stand, as 188 is 14 below the icons'
    // 174.
    spinner_->setX(iconX + 14);
    spinner_->setY(frame->regionY() + 188);
    spinner_->renderTo(container);
    auto caption = text("normal · hover · disabled · active (glow) · tinted",
                        {.font = "Georgia", .size = 13, .center = true, .color = themed("captionGold")}, w);
    caption->setY(frame->regionY() + 228);
    container->addChild(caption);

    ModalWindow::Config config;
    config.visual = container;
    auto modal = ModalWindow::create(config);
    modal->centerHorizontaly();
    modal->centerVerticaly();
    // The frame was rendered by hand into the container, so it is kept to be destroyed at the end.
    frames_.push_back(frame);
    return modal;
  }

  BitmapDataPtr screen() {
    return test::renderToBitmap(*uiLayer(), {.width = kStageWidth, .height = kStageHeight});
  }

  // GoogleTest runs this after a failed ASSERT too, and the large window test makes no spinner,
  // hence the null checks. The lobby goes last because the Play button was rendered into its
  // container.
  void TearDown() override {
    for (auto& button : buttons_) button->destroy();
    for (auto& frame : frames_) frame->destroy();
    if (spinner_) spinner_->destroy();
    if (lobby_) lobby_->destroy();
  }

  std::shared_ptr<LargeWindow> lobby_;
  std::vector<std::shared_ptr<Button>> buttons_;
  std::vector<std::shared_ptr<BorderPanel>> frames_;
  std::shared_ptr<SmallPreloader> spinner_;
};

TEST_F(ModalGalleryTest, ModalWindowOverItsOverlayWithButtonsInEachLook) {
  // The lobby comes first, so that the overlay has a screen to darken.
  buildLobby();
  auto modal = buildModal();
  modal->doLayout();
  advanceMs(4100);  // the overlay has waited and darkened; the tint has settled
  ASSERT_TRUE(modal->isOpen());
  // Alpha must equal the final value exactly, so an overlay still fading is reported here rather
  // than as a puzzling difference in pixels.
  ASSERT_DOUBLE_EQ(modal->overlay()->visual()->alpha(), Overlay::kDimAlpha);

  auto picture = screen();
  test::renderToScreens(*uiLayer(), "ui/modal-gallery.png", {.width = kStageWidth, .height = kStageHeight});
  EXPECT_TRUE(test::matchesGolden(*picture, "ui/golden", "modal-window"));
  modal->destroy();
}

// Shows the lobby alone. When this picture differs along with the modal one, the cause is likely
// in the shared lobby rather than in the modal window.
TEST_F(ModalGalleryTest, LargeWindowFrame) {
  buildLobby();
  auto picture = screen();
  test::renderToScreens(*uiLayer(), "ui/large-window.png", {.width = kStageWidth, .height = kStageHeight});
  EXPECT_TRUE(test::matchesGolden(*picture, "ui/golden", "large-window"));
}

}  // namespace
}  // namespace qv
