#include "ServerRunTest.h"

namespace qv::test {
namespace {

// A whole training battle against the test server's AI, played as a player plays it: the play
// page, single play, the training dialog, the table, deck taps, swipes and the proceed button turn
// by turn, the collision display, the result window and its reward, and back to the page it began on.
class BattleE2e : public ServerRunTest {
 protected:
  void startAs(const std::string& name) {
    startServer();
    closeCollectingTips();
    ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
    heroBefore = hero(kTrainingHero);
  }
  // The one battle the server saw, ended with that result, with no zones that differed from the
  // server's (the script tries hand cards the server may refuse, so refused moves may be noted).
  void expectOneCleanBattle(const std::string& result) {
    Json served = state();
    EXPECT_EQ(served["play"]["running"].size(), 0u) << served["play"].dump(1);
    ASSERT_EQ(served["play"]["finished"].size(), 1u) << served["play"].dump(1);
    const Json& battle = served["play"]["finished"][0];
    EXPECT_EQ(battle.value("result", ""), result);
    EXPECT_EQ(battle.value("mismatches", -1), 0) << battle.dump();
    EXPECT_EQ(battle.value("refused", -1), 0) << "every move the table sent was legal: " << battle.dump();
    EXPECT_GE(commandCount("play:doneInitialLoading"), 1);
    EXPECT_GE(served["rpcCounts"].value("play:saveReward", 0), 1);
    expectGoldChoiceAdded(heroBefore, battle.value("winner", "") == heroBefore.value("name", "?"));
    expectNoAnomalies();
  }

  static constexpr int kTrainingHero = 1001;
  Json heroBefore;
};

const std::string kRewardAndBackToSinglePlay =
    std::string("wait chooseGold 60000\npause 1500\nshot result\n") +
    "tap chooseGold\npause 3000\nshot reward-saved\n" + kPastCollecting +
    "wait trainingButton 60000\npause 1500\nshot back-on-single-play\nmark done\n";

TEST_F(BattleE2e, ATrainingBattleFromThePlayPageToItsReward) {
  startAs("battle-training");
  // The AI's strikes take 4 to 20 a turn past the hero's healing: the end comes about the fourth
  // turn, after the three the script plays one by one.
  startingHealth(30);
  std::string script = std::string(kUntilLauncherGone) + kUntilLobby + kToTrainingTable +
                       "do battle-turn 120000\nshot turn-1\n"
                       "do battle-turn 120000\nshot turn-2\n"
                       "do battle-turn 120000\nshot turn-3\nmark three-turns\n"
                       "do battle-to-end 900000\n" +
                       kRewardAndBackToSinglePlay;
  auto result = run("battle-training", script, {}, "1280x720@320", {"--exit-after=3600000"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"table", "turn-1", "turn-3", "result", "back-on-single-play"});
  keepServerLog(result);
  expectOneCleanBattle("finish");
}

// The link is cut as the second turn begins, and the next connection hears nothing, so the player
// waits under the connecting box with the bottom bar off until the link's keep-alive gives up on it; the
// client comes back on the same session, the table is synchronised again and the battle goes on: its turn
// played, then a surrender with its question, the defeat window and its reward.
TEST_F(BattleE2e, ADroppedConnectionMidBattleComesBackAndTheBattleGoesOn) {
  startAs("battle-dropped");
  ASSERT_FALSE(server->control("/control/drop-in-battle?user=alice&turn=2&phase=draw&silent=1").is_null());
  std::string script = std::string(kUntilLauncherGone) + kUntilLobby + kToTrainingTable +
                       "do battle-turn 120000\n"
                       "expect heading Connecting ...\npause 500\nshot connection-lost\n"
                       "gone progressBar 60000\npause 500\nshot reconnected\n"
                       "do battle-turn 120000\nshot turn-2\n" +
                       kSurrender + kRewardAndBackToSinglePlay;
  auto result = run("battle-dropped", script, {}, "1280x720@320", {"--exit-after=1800000"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"connection-lost", "reconnected", "turn-2", "surrender-question", "result"});
  Json drops = state()["battleDrops"];
  ASSERT_EQ(drops["done"].size(), 1u) << drops.dump();
  EXPECT_GE(state()["rpcCounts"].value("play:gameSync", 0), 1);
  expectOneCleanBattle("surrender");
}

// The training battle on a phone and on a large tablet: every control the battle needs is tapped by
// name, so a covered or cut-off one fails the run. On the phone a turn is played through the
// collision display; the tablet's frames are four times dearer, so it surrenders in its first turn.
// Then the surrender's question, the defeat window and its reward, and back on single play.
struct BattleScreen {
  const char* device;
  const char* played;
  std::vector<const char*> shots;
};

class BattleOnDeviceE2e : public BattleE2e, public ::testing::WithParamInterface<BattleScreen> {};

TEST_P(BattleOnDeviceE2e, ATrainingBattleToItsReward) {
  const BattleScreen& screen = GetParam();
  std::string device = screen.device;
  std::string name = "battle-" + device.substr(0, device.find('@'));
  startAs(name);
  std::string script = std::string(kUntilLauncherGone) + kUntilLobby + kToTrainingTable + screen.played +
                       kSurrender + kRewardAndBackToSinglePlay;
  auto result = run(name, script, {}, device, {"--exit-after=1800000"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  for (const char* shot : screen.shots) expectShots(result, {shot}, std::stoi(device));
  expectShots(result, {"table", "surrender-question", "result", "back-on-single-play"}, std::stoi(device));
  expectOneCleanBattle("surrender");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BattleOnDeviceE2e,
    ::testing::Values(BattleScreen{"800x480@240",
                                   "do battle-to-collision 120000\npause 1500\nshot collision\n"
                                   "do battle-turn 120000\nshot turn-1\n",
                                   {"collision", "turn-1"}},
                      BattleScreen{"2560x1600@320", "", {}}),
    // Stable names: the screen's size, never the bytes of the case.
    [](const ::testing::TestParamInfo<BattleScreen>& info) {
      std::string size = info.param.device;
      return "s" + size.substr(0, size.find('@'));
    });

}  // namespace
}  // namespace qv::test
