#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "assets/images/EmbeddedImageLibrary.h"
#include "core/lang/LangManager.h"
#include "core/net/ServerLink.h"
#include "shell/ShellTestFixture.h"
#include "shell/WorldTexts.h"
#include "shell/bars/PageBackground.h"
#include "shell/login/ServerSelectWindow.h"
#include "support/net/FakeHttpClient.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

// The login and lobby screens as a player sees them, written to build/screens/shell/ to be
// looked at: the test world's English texts, a 1024 x 600 stage unless a test sets another.
class ShellScreensTest : public test::ShellTest {
 protected:
  ShellScreensTest() {
    http = std::make_shared<test::FakeHttpClient>();
    ServerLink::setHttp(http);
    lang = test::useWorldTexts(context(), http, [this] { advanceMs(50); });
    ShellHost::current().user = [] { return Json{{"name", "Aldric"}}; };
  }
  ~ShellScreensTest() override { ServerLink::resetForTesting(); }

  // The UI layer at the stage's size.
  test::RenderOptions screen() {
    return {.width = int(context().stageWidth()),
            .height = int(context().stageHeight()),
            .background = 0xFF000000};
  }
  void write(const std::string& name) {
    EXPECT_TRUE(test::looksLikeGolden(*uiLayer(), "shell/golden", name, screen()));
  }

  std::shared_ptr<test::FakeHttpClient> http;
  std::shared_ptr<LangManager> lang;
};

// The packaged menu picture through the application's image library, as the shipped build shows it.
TEST_F(ShellScreensTest, LoginOverThePackagedPicture) {
  AppManager::managers().set<ImageLibrary>(EmbeddedImageLibrary::create());
  ShellRegistration::install();
  open("GameLogin");
  auto background = std::dynamic_pointer_cast<PageBackground>(section()->background);
  ASSERT_NE(background, nullptr);
  EXPECT_TRUE(background->showsImage()) << "the packaged picture replaced the drawn stand-in";
  write("login-packaged");
}

TEST_F(ShellScreensTest, Login) {
  ASSERT_EQ(lang->curLang(), "en");
  open("GameLogin");
  EXPECT_EQ(pageName(), "LoginPage");
  write("login");
  open("GameLogin", Params{{"openPage", "RegistrationPage"}});
  advanceMs(3000);  // the dimming overlay behind the window
  write("registration");
}

TEST_F(ShellScreensTest, ServerPicker) {
  open("GameLogin");
  auto picker =
      ServerSelectWindow::open({}, Json::array({{{"host", "play1.quarvyn.example"}, {"name", "Ironhold"}},
                                                {{"host", "play2.quarvyn.example"}, {"name", "Silverleaf"}},
                                                {{"host", "play3.quarvyn.example"}}}));
  advanceMs(120);
  http->answer("http://play2.quarvyn.example/status", R"({"status": "up", "players": 214})");
  advanceMs(300);
  http->answer("http://play1.quarvyn.example/status", R"({"status": "up", "players": 1380})");
  http->answer("http://play3.quarvyn.example/status", "", 503);
  advanceMs(3000);
  EXPECT_EQ(picker->selectedHost(), "play2.quarvyn.example");
  write("server-picker");
}

TEST_F(ShellScreensTest, Lobby) {
  open("GamePage", Params{{"openPage", "HomePage"}});
  write("lobby-home");
  AppManager::switches().isNewRegistration = true;
  open("GamePage", Params{{"openPage", "WelcomePage"}});
  write("lobby-welcome");
}

// The login screen on the stages of a phone (853 x 480), a small phone (800 x 480) and a 4:3
// tablet, over the packaged picture and over the drawn stand-in: the form, its title and the bars
// stand clear of each other and of the moon.
struct LoginStage {
  double width, height;
  bool packagedPicture;
};

std::string nameOf(const LoginStage& stage) {
  return std::to_string(int(stage.width)) + "x" + std::to_string(int(stage.height)) +
         (stage.packagedPicture ? "Packaged" : "Drawn");
}

void PrintTo(const LoginStage& stage, std::ostream* out) {
  *out << nameOf(stage);
}

class LoginLayoutTest : public ShellScreensTest, public ::testing::WithParamInterface<LoginStage> {
 protected:
  // The parts standing on the UI layer, the background left out, by their bounds.
  std::vector<Rect> parts(const DisplayObject& background) {
    std::vector<Rect> bounds;
    for (int i = 0; i < uiLayer()->numChildren(); ++i)
      if (auto child = uiLayer()->getChildAt(i); child.get() != &background && child->visible())
        bounds.push_back(child->getBounds(*uiLayer()));
    return bounds;
  }

  // The moon: the bright disc of the background, found where a 7 x 7 square is bright throughout
  // (stars and lit windows are smaller).
  Rect moon(DisplayObject& background) {
    std::vector<std::pair<DisplayObjectPtr, bool>> hidden;
    for (int i = 0; i < uiLayer()->numChildren(); ++i)
      if (auto child = uiLayer()->getChildAt(i); child.get() != &background) {
        hidden.emplace_back(child, child->visible());
        child->setVisible(false);
      }
    int width = int(GetParam().width), height = int(GetParam().height);
    auto picture =
        test::renderToBitmap(*uiLayer(), {.width = width, .height = height, .background = 0xFF000000});
    for (auto& [child, visible] : hidden) child->setVisible(visible);
    auto bright = [&](int x, int y) {
      std::uint32_t p = picture->getPixel32(x, y);
      return ((p >> 16) & 0xFF) >= 150 && ((p >> 8) & 0xFF) >= 140;
    };
    constexpr int kReach = 3;
    Rect found;
    for (int y = kReach; y < height - kReach; ++y)
      for (int x = kReach; x < width - kReach; ++x) {
        bool all = true;
        for (int dy = -kReach; dy <= kReach && all; ++dy)
          for (int dx = -kReach; dx <= kReach && all; ++dx) all = bright(x + dx, y + dy);
        if (all)
          found =
              found.united(Rect{double(x - kReach), double(y - kReach), 2 * kReach + 1.0, 2 * kReach + 1.0});
      }
    return found;
  }
};

TEST_P(LoginLayoutTest, NothingOverlaps) {
  const LoginStage& stage = GetParam();
  context().setStage(stage.width, stage.height);
  if (stage.packagedPicture) AppManager::managers().set<ImageLibrary>(EmbeddedImageLibrary::create());
  ShellRegistration::install();
  open("GameLogin");
  auto background = std::dynamic_pointer_cast<PageBackground>(section()->background);
  ASSERT_NE(background, nullptr);
  ASSERT_EQ(background->showsImage(), stage.packagedPicture);
  auto bounds = parts(*background->visual());
  ASSERT_EQ(bounds.size(), 5u) << "the form, the feedback, language, social and bottom bars";
  for (std::size_t i = 0; i < bounds.size(); ++i)
    for (std::size_t j = i + 1; j < bounds.size(); ++j)
      EXPECT_FALSE(bounds[i].intersects(bounds[j]))
          << "parts " << i << " and " << j << " at " << stage.width << " x " << stage.height;
  Rect disc = moon(*background->visual());
  ASSERT_GT(disc.width, 40) << "the moon shows";
  for (const Rect& part : bounds) EXPECT_FALSE(disc.intersects(part)) << "the moon behind a part";
  test::renderToScreens(*uiLayer(), "shell/login-" + nameOf(stage) + ".png", screen());
}

INSTANTIATE_TEST_SUITE_P(Stages, LoginLayoutTest,
                         ::testing::Values(LoginStage{853, 480, true}, LoginStage{800, 480, true},
                                           LoginStage{1024, 768, true}, LoginStage{853, 480, false},
                                           LoginStage{800, 480, false}, LoginStage{1024, 768, false}),
                         [](const ::testing::TestParamInfo<LoginStage>& info) { return nameOf(info.param); });

}  // namespace
}  // namespace qv
