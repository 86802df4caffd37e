/*
 * Checks the launcher's run from the first picture to the hand-over. The logo is painted at once,
 * the main program is loaded on the next frame, the logo is held for three seconds, and then the
 * logo and the white screen fade one after the other. The callbacks in the configuration only
 * count or record, and virtual time steps through the run.
 */
#include "core/app/MainPreloader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/ScreenRenderer.h"
#include "platform/tween/TweenEngine.h"
#include "support/VirtualLoopTest.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

class MainPreloaderTest : public test::VirtualLoopTest {
 protected:
  MainPreloaderTest() { TweenEngine::resetForTesting(); }
  std::shared_ptr<Stage> stage = Stage::create({.width = 1280, .height = 720});
  int loads = 0, handOvers = 0;
  std::vector<std::string> failures;
  // An empty error means that the main program loaded; any other text is the reason it did not.
  MainPreloader::Config config(std::string error = {}) {
    return {.stage = stage,
            .screen = {720, 1280, 320, "Android"},
            .loadMainProgram =
                [this, error] {
                  ++loads;
                  return error;
                },
            .handOver = [this] { ++handOvers; },
            .fail = [this](const std::string& message) { failures.push_back(message); }};
  }
};

TEST_F(MainPreloaderTest, LogoOnWhiteAtOnceThenHeldThreeSecondsThenFadedAndHandedOver) {
  MainPreloader launcher(config());
  EXPECT_DOUBLE_EQ(launcher.screenWidth(), 1280) << "a portrait report paints the landscape screen";
  EXPECT_DOUBLE_EQ(launcher.screenHeight(), 720);
  EXPECT_EQ(stage->numChildren(), 1);
  EXPECT_EQ(loads, 0) << "the main program starts on the next frame";
  EXPECT_TRUE(
      test::looksLikeGolden(*stage, "core/app/golden", "launcher-logo", {.width = 1280, .height = 720}));
  loop().advance(20ms);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(launcher.doneLoading());
  // The clock is now at 3010 ms and the hold is not over; 20 ms later it is. The logo is
  // practically gone at 3930 ms, while the white screen needs until some time before 4130 ms.
  loop().advance(2990ms);
  EXPECT_FALSE(launcher.doneTimer());
  loop().advance(20ms);
  EXPECT_TRUE(launcher.doneTimer());
  EXPECT_EQ(handOvers, 0);
  loop().advance(900ms);
  EXPECT_EQ(handOvers, 0) << "the entry point waits for both fades";
  EXPECT_LT(launcher.logo()->alpha(), 0.01);
  loop().advance(200ms);
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(stage->numChildren(), 0);
  EXPECT_TRUE(failures.empty());
}

// On the screen the launcher's stage is a compositor layer of its own: the white screen's fade is
// that layer's opacity, and the stage is not redrawn while it fades.
TEST_F(MainPreloaderTest, TheWhiteScreenFadesAsItsLayerWithoutRedrawingTheStage) {
  std::vector<double> opacities;
  auto withLayer = config();
  withLayer.setLayerOpacity = [&](double opacity) { opacities.push_back(opacity); };
  MainPreloader launcher(withLayer);
  auto renderer = ScreenRenderer::create(stage);
  // The first full paint happens here, so it is not counted as redrawing during the fades.
  renderer->renderFrame();
  loop().advance(3030ms);  // loaded and held
  double logoRedrawn = 0, coverRedrawn = 0;
  // 70 frames of 16 ms are 1120 ms, enough for both fades and the hand-over.
  for (int frame = 0; frame < 70; ++frame) {
    // Read before time moves on, so the frame that brings the first opacity still counts for the
    // logo, whose last change may fall in it.
    const bool coverFading = !opacities.empty();
    loop().advance(16ms);
    // A frame in which nothing was redrawn counts as 0 and does not consult the statistics.
    const double pixels = renderer->renderFrame().empty() ? 0 : renderer->stats().pixels;
    if (handOvers > 0) continue;  // the launcher leaves its stage once, at the end
    EXPECT_DOUBLE_EQ(launcher.container()->alpha(), 1);
    (coverFading ? coverRedrawn : logoRedrawn) += pixels;
  }
  EXPECT_GT(logoRedrawn, 0) << "the logo fades on the stage";
  EXPECT_EQ(coverRedrawn, 0) << "the white screen fades as the layer";
  ASSERT_GT(opacities.size(), 10u);
  // Sorted when read backwards means that the opacity never rises on its way to 0.
  EXPECT_TRUE(std::is_sorted(opacities.rbegin(), opacities.rend()));
  EXPECT_EQ(handOvers, 1);
  EXPECT_EQ(launcher.container(), nullptr) << "nothing of the launcher's pictures stays after it";
  EXPECT_DOUBLE_EQ(opacities.back(), 0);
}

TEST_F(MainPreloaderTest, FailedStartShowsTheMessageInsteadOfWaiting) {
  MainPreloader launcher(config("The game could not start: no display."));
  // Five seconds is longer than a good start takes, so a hand-over would have shown by now.
  loop().advance(5s);
  EXPECT_EQ(failures, std::vector<std::string>{"The game could not start: no display."});
  EXPECT_EQ(handOvers, 0);
}

}  // namespace
}  // namespace qv
