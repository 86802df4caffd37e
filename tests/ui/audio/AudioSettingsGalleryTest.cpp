// The audio settings window over its overlay: a golden image and a screenshot under
// build/screens/ui/ to look at.
#include <gtest/gtest.h>

#include "assets/sound/Player.h"
#include "assets/sound/SoundManager.h"
#include "platform/display/Shape.h"
#include "platform/skin/SkinLibrary.h"
#include "support/render/RenderToPng.h"
#include "ui/UiTestFixture.h"
#include "ui/audio/AudioSettings.h"
#include "ui/audio/AudioTestTexts.h"

namespace qv {
namespace {

// Stage, backdrop and rendered bitmap share this size, so the picture covers the stage exactly.
constexpr int kWidth = 640;
constexpr int kHeight = 420;

class AudioSettingsGalleryTest : public test::UiTest {
 protected:
  AudioSettingsGalleryTest() {
    context().setStage(kWidth, kHeight);
    // The desktop build: the controls at their small size.
    context().setTextSource(std::make_shared<test::AudioTestTexts>());
    // The sound state is global: it is reset before the test so that earlier tests cannot colour
    // the picture, and again in the destructor for the tests that follow.
    SoundManager::resetForTesting();
  }
  ~AudioSettingsGalleryTest() override { SoundManager::resetForTesting(); }
};

TEST_F(AudioSettingsGalleryTest, TheWindowOverItsOverlay) {
  auto backdrop = Shape::create();
  auto theme = UiSkins::library()->theme();
  Gradient glow;
  glow.type = GradientType::Radial;
  glow.stops = {{theme.color("walnut").value_or(0), 1, 0}, {theme.color("charcoalDeep").value_or(0), 1, 255}};
  // The box is larger than the stage but has the same centre. It is 832 × 630 and starts at (-96,
  // -105), so its middle is at -96 + 416 = 320 and -105 + 315 = 210, half of 640 × 420.
  glow.matrix = Matrix::gradientBox(kWidth * 1.3, kHeight * 1.5, 0, -kWidth * 0.15, -kHeight * 0.25);
  backdrop->graphics().beginGradientFill(glow);
  backdrop->graphics().drawRect(0, 0, kWidth, kHeight);
  backdrop->graphics().endFill();
  uiLayer()->addChild(backdrop);

  // The playlist request is answered on the spot with an empty object, so no network is involved.
  auto sounds =
      SoundManager::create({.fetchPlaylist = [](const std::string&, auto done) { done(Json::object()); }});
  // Volume 3 with notifications muted and effects audible, so the picture shows one ticked box and
  // one clear one.
  sounds->setup(3, true, false);
  auto music = Player::create({.library = [sounds] { return sounds; }});
  music->setup(7, false);
  auto window = AudioSettings::open({.soundManager = sounds, .musicPlayer = music});
  advanceMs(4500);  // the window and its dimming overlay have faded in
  auto picture = test::renderToBitmap(*uiLayer(), {.width = kWidth, .height = kHeight});
  test::renderToScreens(*uiLayer(), "ui/audio-settings.png", {.width = kWidth, .height = kHeight});
  // A mismatch is recorded without leaving the test, so the window below is still destroyed.
  EXPECT_TRUE(test::matchesGolden(*picture, "ui/golden", "audio-settings"));
  window->destroy();
}

}  // namespace
}  // namespace qv
