/*
 * Walks the lobby's pages and windows at three stage sizes and checks that each screen reads well
 * and fits. The constructor prepares a logged-in player, the world's texts and the stage size. The
 * single test then repeats one pattern: open a page or window, answer its hero request where
 * needed, and call look. That helper lets time pass, checks the texts and both lobby bars, and
 * draws the picture. Windows must be closed before the next stop, since the checks and the picture
 * cover the whole UI layer.
 */
#include <gtest/gtest.h>

#include <regex>

#include "PlayHubTest.h"
#include "core/app/AppManager.h"
#include "core/net/ServerLink.h"
#include "core/util/StringUtil.h"
#include "game/manager/PauseWindows.h"
#include "game/service/Play.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "play/lobby/PlayPage.h"
#include "shell/WorldTexts.h"
#include "shell/lobby/BottomBar.h"
#include "shell/lobby/TopBar.h"
#include "shell/sections/GamePage.h"
#include "support/ScreenFit.h"
#include "support/render/RenderToPng.h"
#include "ui/audio/AudioSettings.h"
#include "ui/skin/SkinParts.h"
#include "ui/window/WindowStack.h"

namespace qv::test {
namespace {

// The name is more than a label: it ends the test's name and the picture's file name, and look
// compares it to choose between golden image and plain output.
struct Stage {
  const char* name;
  double width, height;
};

// Every lobby page and window of the play hub, in the test world's English, on a phone, a laptop
// and a large tablet: no text field shows a language key or a placeholder, none is cut (its text
// wider than its box), and no two buttons of a lobby bar overlap. The 800 x 480 screens are kept
// as golden images; the others go to build/screens/lobby/ to be looked at.
class LobbyLayoutWalkTest : public PlayHubTest, public ::testing::WithParamInterface<Stage> {
 protected:
  // The base constructor has already installed the managers, so the tutorial manager can be
  // replaced here. The fake HTTP client has to exist before the world texts, which are loaded
  // through it while the callback moves the clock on 50 ms at a time.
  LobbyLayoutWalkTest() {
    http = std::make_shared<FakeHttpClient>();
    ServerLink::setHttp(http);
    useWorldTexts(context(), http, [this] { advanceMs(50); });
    context().setStage(GetParam().width, GetParam().height);
    // No tips over the screens.
    AppManager::managers().set<TutorialManager>(nullptr);
    // A named, logged-in user with logout allowed; the last stop of the walk looks for the logout
    // button in the top bar.
    ShellHost::current().user = [] { return Json{{"name", "Aldric"}}; };
    ShellHost::current().logedIn = [] { return true; };
    AppManager::switches().allowLogout = true;
  }
  // The HTTP client was set through a static call, so it is reset here rather than left for the
  // next test.
  ~LobbyLayoutWalkTest() override { ServerLink::resetForTesting(); }

  // Answers the latest hero list request, so it belongs after the page is opened. Only the first
  // hero has a deck id.
  void heroes() {
    answer("profile:getHeroList", true,
           Json::array({hero(1001, 7, {{"name", "Aldric"}, {"hero_deck_id", 51}}),
                        hero(1002, 4, {{"name", "Brakka"}})}));
    settle();
  }

  // The key pattern must match the whole text and needs an underscore: "play_page_ranking" is
  // reported, "home" or "Play now" is not. Input fields are skipped because their text is not a
  // label. The checks do not stop at the first failure, so one run lists every bad field of a
  // screen.
  void expectTextsRead(const std::string& screen) {
    static const std::regex key("[a-z][a-z0-9]*(_[a-z0-9]+)+");
    ScreenFit::visitTexts(*uiLayer(), "", [&](const TextField& field, const std::string& where) {
      const std::string& text = field.text();
      if (text.empty() || field.type() == TextField::Type::Input) return;
      EXPECT_FALSE(std::regex_match(text, key)) << screen << ": a language key on screen at " << where;
      EXPECT_FALSE(StringUtil::hasPlaceholder(text)) << screen << ": \"" << text << "\" at " << where;
      EXPECT_FALSE(ScreenFit::cut(field))
          << screen << ": \"" << text << "\" is cut at " << where << " (box " << field.width() << ")";
    });
  }

  // The buttons of one bar stand apart.
  void expectApart(const DisplayObjectPtr& visual, const std::string& screen) {
    auto skin = std::dynamic_pointer_cast<DisplayObjectContainer>(visual);
    ASSERT_TRUE(skin);
    std::vector<std::pair<std::string, Rect>> buttons;
    // Looks at the bar's direct children only, and leaves hidden buttons out. Bounds are taken in
    // the UI layer's space, so they can be compared with each other and with the stage width.
    for (const auto& child : skin->children())
      if (child->visible() && dynamic_cast<const SimpleButton*>(child.get()))
        buttons.emplace_back(child->name(), child->getBounds(*uiLayer()));
    for (const auto& overlap : ScreenFit::overlapping(buttons)) ADD_FAILURE() << screen << ": " << overlap;
    // Half a unit of rounding is allowed: on the 800 wide stage a right edge at 800.5 passes and
    // one at 801 fails.
    const double right = context().stageWidth();
    for (const auto& [name, bounds] : buttons)
      EXPECT_LE(bounds.x + bounds.width, right + 0.5) << screen << ": " << name << " runs off the stage";
  }

  void look(const std::string& screen) {
    // The pointer off the stage: a button left under it by an earlier test would glow.
    if (auto stage = AppManager::stage()) stage->pointer().move({-100, -100});
    advanceMs(1500);
    expectTextsRead(screen);
    auto lobby = sectionAs<GamePage>();
    ASSERT_TRUE(lobby);
    expectApart(lobby->topBar()->visual(), screen);
    expectApart(lobby->bottomBar()->visual(), screen);
    const Stage& stage = GetParam();
    const RenderOptions options{
        .width = int(stage.width), .height = int(stage.height), .background = 0xFF101010};
    // Only the 800x480 run can fail on its picture. The other sizes just write a file such as
    // lobby/home-1280x720.png.
    if (std::string(stage.name) == "800x480")
      EXPECT_TRUE(looksLikeGolden(*uiLayer(), "play/golden", "lobby-" + screen, options)) << screen;
    else
      renderToScreens(*uiLayer(), "lobby/" + screen + "-" + stage.name + ".png", options);
  }
  void closeWindows() {
    for (const auto& window : WindowStack::current().openWindowsOf<ModalWindow>()) window->close();
    settle();
  }

  std::shared_ptr<FakeHttpClient> http;
};

TEST_P(LobbyLayoutWalkTest, EveryLobbyPageAndWindowReadsAndFits) {
  openInLobby("HomePage");
  look("home");

  openInLobby(PlayPage::kName);
  heroes();
  look("play");

  openInLobby("SinglePlayPage");
  heroes();
  look("single-play");

  openInLobby("SlayTheBeastPage");
  heroes();
  look("beast");

  openInLobby("TournamentPage");
  heroes();
  look("tournament");

  openInLobby("ChooseCampaign");
  heroes();
  look("choose-campaign");

  // No page is opened from here on, so the windows that follow are drawn over the campaign page.
  AudioSettings::open();
  look("sound-window");
  closeWindows();

  PauseWindows pause({});
  pause.open();
  look("pause-box");
  closeWindows();

  auto logout = SkinParts::find<SimpleButton>(sectionAs<GamePage>()->topBar()->visual(), "logout");
  ASSERT_TRUE(logout);
  MouseEvent click(MouseEvent::kClick, true);
  logout->dispatchEvent(click);
  look("log-out-question");
  closeWindows();
}

// GoogleTest accepts only letters, digits and underscores in these names, so "800x480" is written
// without spaces.
INSTANTIATE_TEST_SUITE_P(Stages, LobbyLayoutWalkTest,
                         ::testing::Values(Stage{"800x480", 800, 480}, Stage{"1280x720", 1280, 720},
                                           Stage{"2560x1600", 2560, 1600}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qv::test
