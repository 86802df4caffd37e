/*
 * Renders the login screen, and then the server picker above it, and compares each picture with a
 * stored one for every stage size. The fixture puts the fake HTTP client, the texts, the stage and
 * the embedded pictures in place before the test opens the section. Time moves only through
 * advanceMs and the servers answer only when told to, so the picker's states come in a fixed
 * order.
 */
#include <gtest/gtest.h>

#include "assets/images/EmbeddedImageLibrary.h"
#include "core/net/ServerLink.h"
#include "shell/ShellTestFixture.h"
#include "shell/WorldTexts.h"
#include "shell/login/ServerSelectWindow.h"
#include "support/net/FakeHttpClient.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

// A screen of width x height pixels showing the UI at scale (the large tablet at 2).
struct Stage {
  int width, height;
  double scale = 1;
};

std::string nameOf(const Stage& stage) {
  return std::to_string(stage.width) + "x" + std::to_string(stage.height);
}

// GoogleTest finds this function by its name and argument type and uses it to print the parameter
// in messages as a size such as 800x480.
void PrintTo(const Stage& stage, std::ostream* out) {
  *out << nameOf(stage);
}

// The login screen with its bars, and the server picker over it, over the packaged picture with
// the test world's English texts, on a small phone, a 720p screen and a large tablet at twice the
// scale.
class LoginScreenGoldenTest : public test::ShellTest, public ::testing::WithParamInterface<Stage> {
 protected:
  LoginScreenGoldenTest() {
    ServerLink::setHttp(http);
    test::useWorldTexts(context(), http, [this] { advanceMs(50); });
    const Stage& stage = GetParam();
    // The layout works in unscaled units: 2560 x 1600 at scale 2 is laid out as 1280 x 800, while
    // the picture keeps the full pixel size.
    context().setStage(stage.width / stage.scale, stage.height / stage.scale, stage.scale);
    AppManager::managers().set<ImageLibrary>(EmbeddedImageLibrary::create());
    ShellRegistration::install();
  }
  ~LoginScreenGoldenTest() override { ServerLink::resetForTesting(); }

  void write(const std::string& name) {
    EXPECT_TRUE(test::looksLikeGolden(*uiLayer(), "shell/golden", name + "-" + nameOf(GetParam()),
                                      {.width = GetParam().width,
                                       .height = GetParam().height,
                                       .scale = GetParam().scale,
                                       .background = 0xFF000000}));
  }

  std::shared_ptr<test::FakeHttpClient> http = std::make_shared<test::FakeHttpClient>();
};

TEST_P(LoginScreenGoldenTest, LoginWithItsBarsAndThePickerOverIt) {
  open("GameLogin");
  write("login-bars");
  auto picker =
      ServerSelectWindow::open({.header = "Connect to server", .onSelect = [](const std::string&) {}},
                               Json::array({{{"host", "play1.quarvyn.example"}, {"name", "Ironhold"}},
                                            {{"host", "play2.quarvyn.example"}, {"name", "Silverleaf"}},
                                            {{"host", "play3.quarvyn.example"}},
                                            {{"host", "play4.quarvyn.example"}, {"name", "Emberfall"}}}));
  advanceMs(60);
  http->answer("http://play2.quarvyn.example/status", R"({"status": "up", "players": 214})");
  advanceMs(340);
  http->answer("http://play1.quarvyn.example/status", R"({"status": "up", "players": 1380})");
  // A failed status counts as an answer too: after it only Emberfall holds back the OK button.
  http->answer("http://play3.quarvyn.example/status", "", 503);
  advanceMs(3000);
  EXPECT_FALSE(picker->okEnabled()) << "Emberfall has not answered";
  write("picker-probing");
  http->answer("http://play4.quarvyn.example/status", R"({"status": "up", "players": 57})");
  advanceMs(200);
  // Silverleaf answered after 60 ms, Ironhold after 400 and Emberfall after 3400. Silverleaf is
  // selected although Emberfall has fewer players, 57 against 214.
  EXPECT_EQ(picker->selectedHost(), "play2.quarvyn.example");
  write("picker");
}

// GoogleTest needs unique names of letters, digits and underscores here, which the sizes give.
INSTANTIATE_TEST_SUITE_P(Stages, LoginScreenGoldenTest,
                         ::testing::Values(Stage{800, 480}, Stage{1280, 720}, Stage{2560, 1600, 2}),
                         [](const ::testing::TestParamInfo<Stage>& info) { return nameOf(info.param); });

}  // namespace
}  // namespace qv
