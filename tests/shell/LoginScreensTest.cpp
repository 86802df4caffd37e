// The login page and the registration window as golden pictures on a small phone, a common
// laptop and a large tablet stage, with the test world's English texts.
#include <gtest/gtest.h>

#include "core/net/ServerLink.h"
#include "shell/ShellTestFixture.h"
#include "shell/WorldTexts.h"
#include "support/net/FakeHttpClient.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

struct Stage {
  int width;
  int height;
};

class LoginScreensTest : public test::ShellTest, public ::testing::WithParamInterface<Stage> {
 protected:
  LoginScreensTest() {
    http = std::make_shared<test::FakeHttpClient>();
    ServerLink::setHttp(http);
    test::useWorldTexts(context(), http, [this] { advanceMs(50); });
    context().setStage(GetParam().width, GetParam().height);
  }
  ~LoginScreensTest() override { ServerLink::resetForTesting(); }

  void expectGolden(const std::string& screen) {
    const Stage& stage = GetParam();
    std::string name = screen + "-" + std::to_string(stage.width) + "x" + std::to_string(stage.height);
    EXPECT_TRUE(
        test::looksLikeGolden(*uiLayer(), "shell/golden", name,
                              {.width = stage.width, .height = stage.height, .background = 0xFF000000}));
  }

  std::shared_ptr<test::FakeHttpClient> http;
};

TEST_P(LoginScreensTest, LoginPageAndRegistrationWindow) {
  open("GameLogin");
  ASSERT_EQ(pageName(), "LoginPage");
  expectGolden("login-page");
  open("GameLogin", Params{{"openPage", "RegistrationPage"}});
  advanceMs(3000);  // the dimming overlay behind the window
  ASSERT_EQ(pageName(), "RegistrationPage");
  expectGolden("registration-window");
}

INSTANTIATE_TEST_SUITE_P(Stages, LoginScreensTest,
                         ::testing::Values(Stage{800, 480}, Stage{1280, 720}, Stage{2560, 1600}),
                         [](const ::testing::TestParamInfo<Stage>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace qv
