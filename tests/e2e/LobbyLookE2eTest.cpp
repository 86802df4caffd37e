#include "ServerRunTest.h"

namespace qv::test {
namespace {

// The lobby's screens as a player meets them, on three screens and in German: the bars, the play
// hub's two pages and their lists, the sound window, the training window and the log-out question,
// each with its texts and none of them cut. The screenshots are there to be looked at.
class LobbyLookE2e : public ServerRunTest, public ::testing::WithParamInterface<const char*> {};

constexpr const char* kLobbyTour =
    "shot lobby\n"
    "tap musicControl\nwait ok\npause 800\nshot sound-window\ntap ok\npause 800\n"
    "tap playButton\nwait rankedButton\npause 1500\nshot play\n"
    "tap playersOnlineTab\nwait challenge901\npause 800\nshot players-online\n"
    "tap singlePlayButton\nwait trainingButton\npause 1500\nshot single-play\n"
    "tap heroAvatar1001\npause 1000\nshot hero-chosen\n"
    "tap trainingButton\nwait ok\npause 800\nshot training-dialog\ntap cancel\npause 800\n"
    // The close mark, not the second answer: that one leaves the game.
    "tap logout\nwait ok\npause 500\nshot log-out-question\ntap cancel2\npause 500\n";

TEST_P(LobbyLookE2e, TheLobbysScreensReadAndFit) {
  std::string device = GetParam();
  std::string name = "lobby-look-" + device.substr(0, device.find('@'));
  startServer();
  ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  auto result = run(name, std::string(kUntilLauncherGone) + kUntilLobby + kLobbyTour, {}, device);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result,
              {"lobby", "sound-window", "play", "players-online", "single-play", "training-dialog",
               "log-out-question"},
              std::stoi(device));
  EXPECT_TRUE(state()["serverLogs"].empty()) << state()["serverLogs"].dump(1);
  expectNoAnomalies();
}

INSTANTIATE_TEST_SUITE_P(Screens, LobbyLookE2e,
                         ::testing::Values("800x480@240", "1280x720@320", "2560x1600@320"));

class LobbyLookGermanE2e : public ServerRunTest {};

TEST_F(LobbyLookGermanE2e, TheLobbyInGerman) {
  startServer();
  ClientRun::storeBefore("lobby-look-de",
                         {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}, {"language", "de"}});
  auto result =
      run("lobby-look-de", std::string(kUntilLauncherGone) + kUntilLobby + kLobbyTour, {}, "800x480@240");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"lobby", "play", "single-play", "log-out-question"}, 800);
  expectNoAnomalies();
}

}  // namespace
}  // namespace qv::test
