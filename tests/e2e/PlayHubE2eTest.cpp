#include "ServerRunTest.h"

namespace qv::test {
namespace {

// The play hub against the protocol test server: from the lobby's play entry to a battle.
class PlayHubE2e : public ServerRunTest {};

TEST_F(PlayHubE2e, ThePlayEntryLeadsThroughSinglePlayIntoATrainingBattle) {
  startServer();
  ClientRun::storeBefore("play-training", {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  std::string script = std::string(kUntilLauncherGone) + kUntilLobby +
                       "tap playButton\nwait rankedButton\npause 1500\nshot play\n"
                       "tap singlePlayButton\nwait trainingButton\npause 1500\nshot single-play\n"
                       "tap 130 330\npause 1500\nshot hero-chosen\ntap trainingButton\n"
                       "wait tableScene 20000\nwait turnMessage 20000\npause 500\nshot battle\n";
  auto result = run("play-training", script);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"play", "single-play", "battle"});
  EXPECT_EQ(commandCount("play:findAiGame"), 1);
  EXPECT_GE(state()["rpcCounts"].value("stats:getOnlineList", 0), 1);
}

}  // namespace
}  // namespace qv::test
