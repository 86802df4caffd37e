#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "assets/images/EmbeddedImageLibrary.h"
#include "core/lang/LangManager.h"
#include "core/net/ServerLink.h"
#include "shell/ShellTestFixture.h"
#include "shell/bars/PageBackground.h"
#include "shell/login/ServerSelectWindow.h"
#include "support/net/FakeHttpClient.h"
#include "support/render/RenderToPng.h"

namespace qv {
namespace {

// The login and lobby screens as a player sees them, written to build/screens/shell/ to be
// looked at: the test world's English texts, a 1024 x 600 stage.
class ShellScreensTest : public test::ShellTest {
 protected:
  ShellScreensTest() {
    http = std::make_shared<test::FakeHttpClient>();
    ServerLink::setHttp(http);
    std::ifstream file(std::string(QUARVYN_SOURCE_DIR) + "/tools/testserver/world/http/data/lang/en.txt");
    std::stringstream text;
    text << file.rdbuf();
    http->respond("http://world.test/data/lang/en.txt", text.str());
    lang = LangManager::create(
        {.defaultLang = "en",
         .http = http,
         .host = "world.test",
         .fetchLanguageList = [](std::function<void(const Json&)> done) {
           done(Json::array({{{"code", "en"}, {"name", "English"}, {"locale", "en_US"}},
                             {{"code", "de"}, {"name", "Deutsch"}, {"locale", "de_DE"}}}));
         }});
    advanceMs(50);
    AppManager::managers().langManager.instance = lang;
    context().setTextSource(lang);
    ShellHost::current().user = [] { return Json{{"name", "Aldric"}}; };
  }
  ~ShellScreensTest() override { ServerLink::resetForTesting(); }

  void write(const std::string& name) {
    auto path = test::renderToScreens(*uiLayer(), "shell/" + name + ".png",
                                      {.width = 1024, .height = 600, .background = 0xFF000000});
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }

  std::shared_ptr<test::FakeHttpClient> http;
  std::shared_ptr<LangManager> lang;
};

// The packaged menu picture through the application's image library, as the shipped build shows it.
TEST_F(ShellScreensTest, LoginOverThePackagedPicture) {
  AppManager::managers().imageLibrary.instance = EmbeddedImageLibrary::create();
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

}  // namespace
}  // namespace qv
