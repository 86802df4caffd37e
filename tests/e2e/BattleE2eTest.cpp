#include "ServerRunTest.h"

namespace qv::test {
namespace {

// A whole training battle against the test server's AI, played as a player plays it: the play
// page, single play, the training dialog, the table, deck taps, swipes and the proceed button turn
// by turn, the collision display, the result window and its reward, and back to the page it began on.
class BattleE2e : public ServerRunTest {};

TEST_F(BattleE2e, ATrainingBattleFromThePlayPageToItsReward) {
  startServer();
  ClientRun::storeBefore("battle-training", {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  std::string script = std::string(kUntilLauncherGone) + kUntilLobby +
                       "tap playButton\nwait singlePlayButton\npause 1500\n"
                       "tap singlePlayButton\nwait trainingButton\npause 1500\n"
                       "tap 130 330\npause 1000\ntap trainingButton\n"
                       "wait ok\npause 500\ntap ok\n"
                       "wait renderLayerView 20000\n"
                       // llvmpipe is a software driver, which the table reports once it has a view.
                       "wait ok\ntap ok\nwait proceed\npause 2000\nshot table\nmark table\n"
                       "do battle-turn 120000\nshot turn-1\n"
                       "do battle-turn 120000\nshot turn-2\n"
                       "do battle-turn 120000\nshot turn-3\nmark three-turns\n"
                       "do battle-to-end 900000\n"
                       "wait chooseGold 60000\npause 1500\nshot result\n"
                       "tap chooseGold\npause 3000\nshot reward-saved\n"
                       "wait trainingButton 60000\npause 1500\nshot back-on-single-play\nmark done\n";
  auto result = run("battle-training", script, {}, "1280x720@320", {"--exit-after=3600000"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"table", "turn-1", "turn-3", "result", "back-on-single-play"});
  keepServerLog(result);
  Json served = state();
  EXPECT_EQ(served["play"]["running"].size(), 0u) << served["play"].dump(1);
  ASSERT_EQ(served["play"]["finished"].size(), 1u) << served["play"].dump(1);
  EXPECT_EQ(served["play"]["finished"][0]["refused"], 0)
      << "every move the table sent was legal: " << served["play"]["finished"][0]["lastRefusals"].dump();
  EXPECT_EQ(served["play"]["finished"][0]["mismatches"], 0) << "every donePhase named the server's zones";
  EXPECT_GE(commandCount("play:doneInitialLoading"), 1);
  EXPECT_GE(state()["rpcCounts"].value("play:saveReward", 0), 1);
  expectNoAnomalies();
}

}  // namespace
}  // namespace qv::test
