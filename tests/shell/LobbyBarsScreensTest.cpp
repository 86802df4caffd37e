#include <gtest/gtest.h>

#include "core/net/ServerLink.h"
#include "shell/ShellTestFixture.h"
#include "shell/WorldTexts.h"
#include "shell/lobby/TopBar.h"
#include "shell/sections/GamePage.h"
#include "support/net/FakeHttpClient.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

struct LobbyStage {
  int width, height;
};

// The lobby's home page between its two bars, in the test world's English, on a small phone, a
// laptop and a large tablet: the small top bar up to 1000 units, the bottom bar's buttons on the
// right edge and its task strip to their left.
class LobbyBarsScreensTest : public test::ShellTest, public ::testing::WithParamInterface<LobbyStage> {
 protected:
  LobbyBarsScreensTest() {
    ServerLink::setHttp(http);
    test::useWorldTexts(context(), http, [this] { advanceMs(50); });
    ShellHost::current().user = [] { return Json{{"name", "Aldric"}}; };
  }
  ~LobbyBarsScreensTest() override { ServerLink::resetForTesting(); }

  std::shared_ptr<test::FakeHttpClient> http = std::make_shared<test::FakeHttpClient>();
};

TEST_P(LobbyBarsScreensTest, BothBarsAroundTheHomePage) {
  const LobbyStage& stage = GetParam();
  context().setStage(stage.width, stage.height);
  open("GamePage", Params{{"openPage", "HomePage"}});
  auto lobby = sectionAs<GamePage>();
  ASSERT_NE(lobby, nullptr);
  EXPECT_EQ(lobby->topBar()->smallSkin(), stage.width <= TopBar::kSmallSkinUpTo);
  const std::string name = "lobby-bars-" + std::to_string(stage.width) + "x" + std::to_string(stage.height);
  EXPECT_TRUE(
      test::looksLikeGolden(*uiLayer(), "shell/golden", name,
                            {.width = stage.width, .height = stage.height, .background = 0xFF000000}));
}

INSTANTIATE_TEST_SUITE_P(Stages, LobbyBarsScreensTest,
                         ::testing::Values(LobbyStage{800, 480}, LobbyStage{1280, 720},
                                           LobbyStage{2560, 1600}),
                         [](const ::testing::TestParamInfo<LobbyStage>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace qv
