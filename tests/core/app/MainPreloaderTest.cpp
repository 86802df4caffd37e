#include "core/app/MainPreloader.h"

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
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

TEST_F(MainPreloaderTest, FailedStartShowsTheMessageInsteadOfWaiting) {
  MainPreloader launcher(config("The game could not start: no display."));
  loop().advance(5s);
  EXPECT_EQ(failures, std::vector<std::string>{"The game could not start: no display."});
  EXPECT_EQ(handOvers, 0);
}

}  // namespace
}  // namespace qv
