#include "ServerRunTest.h"

namespace qv::test {
namespace {

// The lobby's first-visit tips as a new player meets them: the welcome and one tip per bar button,
// then the play hub's pages' own, each bubble beside what it explains. Closing a bubble closes the
// tips queued with it, and the server remembers them: the next start shows none.
class LobbyTipsE2e : public ServerRunTest, public ::testing::WithParamInterface<const char*> {};

// The lobby's tips one after the other by the arrow, then closed by the cross.
constexpr const char* kLobbyTipsTour =
    "wait closeTip 20000\npause 1500\nshot tip-welcome\n"
    "tap nextTip\npause 800\nshot tip-feedback\n"
    "tap nextTip\npause 800\nshot tip-logout\n"
    "tap nextTip\npause 800\nshot tip-profile\n"
    "tap nextTip\npause 800\nshot tip-rankings\n"
    "tap nextTip\npause 800\nshot tip-market\n"
    "tap nextTip\npause 800\nshot tip-play\n"
    "tap nextTip\npause 800\nshot tip-settings\n"
    "tap nextTip\npause 800\nshot tip-catalog\n"
    "tap nextTip\npause 800\nshot tip-help\n"
    "tap nextTip\npause 800\nshot tip-invite\n"
    "tap nextTip\npause 800\nshot tip-contacts\n"
    "tap nextTip\npause 800\nshot tip-sound\n"
    "tap nextTip\npause 800\nshot tip-hourglass\n"
    "tap prevTip\npause 800\ntap closeTip\ngone closeTip 5000\n"
    // The play page's three, the single-play page's two.
    "tap playButton\nwait rankedButton\nwait closeTip 20000\npause 1500\nshot tip-ranked\n"
    "tap nextTip\npause 800\nshot tip-beast\ntap nextTip\npause 800\nshot tip-players-online\n"
    "tap closeTip\ngone closeTip 5000\n"
    "tap singlePlayButton\nwait trainingButton\nwait closeTip 20000\npause 1500\nshot tip-tutorial\n"
    "tap nextTip\npause 800\nshot tip-campaign\ntap closeTip\ngone closeTip 5000\npause 500\n";

// A later start: every page as before, without a tip; close-tips would tap any that showed.
constexpr const char* kAgain =
    "pause 3000\ndo close-tips\nshot lobby-again\n"
    "tap playButton\nwait rankedButton\npause 1500\ndo close-tips\nshot play-again\n"
    "tap singlePlayButton\nwait trainingButton\npause 1500\ndo close-tips\nshot single-play-again\n";

TEST_P(LobbyTipsE2e, TheLobbysTipsShowOnceAndTheServerRemembersThem) {
  std::string device = GetParam();
  std::string name = "lobby-tips-" + device.substr(0, device.find('@'));
  lobbyTipsShown = true;
  startServer();
  ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  auto result = run(name, std::string(kUntilLauncherGone) + kUntilLobby + kLobbyTipsTour, {}, device);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  const int width = std::stoi(device);
  expectShots(result,
              {"tip-welcome", "tip-feedback", "tip-logout", "tip-play", "tip-help", "tip-hourglass",
               "tip-ranked", "tip-beast", "tip-players-online", "tip-tutorial", "tip-campaign"},
              width);
  // One close for each page's queue, naming every tip queued with it.
  EXPECT_EQ(callCount("tip:hideTip"), 3);
  Json closed = state()["closedTips"][kAlice];
  for (const char* code : {"welcome", "feedback_button", "logout_menu_button", "help_menu_button",
                           "hourglass_button", "play_page_ranking", "play_page_slay_the_beast",
                           "play_page_online_list", "play_page_tutorial", "play_page_campaign"})
    EXPECT_NE(std::find(closed.begin(), closed.end(), Json(code)), closed.end()) << code;

  ClientRun::storeBefore(name + "-again", {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  auto again = run(name + "-again", std::string(kUntilLauncherGone) + kUntilLobby + kAgain, {}, device);
  ASSERT_EQ(again.exitCode, 0) << again.output;
  expectShots(again, {"lobby-again", "play-again", "single-play-again"}, width);
  EXPECT_EQ(callCount("tip:hideTip"), 3);
  EXPECT_EQ(callCount("tip:getClosedTips"), 2);
  expectNoAnomalies();
}

INSTANTIATE_TEST_SUITE_P(Screens, LobbyTipsE2e,
                         ::testing::Values("800x480@240", "1280x720@320", "2560x1600@320"));

}  // namespace
}  // namespace qv::test
