#include "ServerRunTest.h"

namespace qv::test {
namespace {

constexpr const char* kBob = "bob";
constexpr const char* kBobPass = "bob-pass-2";

// From the lobby to the quick-game page with the hero of that id, searching: the table follows
// once both searchers are matched and loaded, with the software driver's notice on it. The first
// phase may be the other side's, which passes on the slower client's time: the wait for the own
// proceed button is long, as is the one for the table, which waits on both sides loading.
std::string searchAndLoad(int heroId) {
  return std::string(kUntilLauncherGone) + kUntilLobby + "tap playButton\nwait rankedButton\npause 1500\n" +
         "tap heroAvatar" + std::to_string(heroId) + "\npause 1000\n" +
         "tap rankedButton\nwait stopSearchButton\nshot searching\n"
         "wait renderLayerView 300000\n"
         "wait ok\ntap ok\nwait proceed 300000\npause 1000\nshot table\n";
}

// The end window of either side: a gold reward saved, and back to the page the search began on.
const std::string kRewardAndBack = std::string("wait chooseGold 120000\npause 1500\nshot result\n") +
                                   "tap chooseGold\npause 3000\nshot reward-saved\n" + kPastCollecting +
                                   "wait rankedButton 60000\npause 1000\nshot back\nmark done\n";

// Two headless clients, two accounts, one ranked battle refereed by the test server.
class RankedE2e : public ServerRunTest {
 protected:
  // Both clients at once, their runs named after the case; each script ends its own run. Their
  // diagnostics go to the output a failure prints, the server's log beside Alice's screenshots.
  void closeBothCollectingTips() {
    for (const char* user : {kAlice, kBob}) closeCollectingTips(user);
  }
  std::pair<ClientRun, ClientRun> runBoth(const std::string& name, const std::string& aliceScript,
                                          const std::string& bobScript) {
    const std::string aliceName = name + "-alice", bobName = name + "-bob";
    ClientRun::storeBefore(aliceName, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
    ClientRun::storeBefore(bobName, {{"host", "127.0.0.1"}, {"user", kBob}, {"pass", kBobPass}});
    // The collecting page's first-visit tips would cover Done after the battle.
    closeBothCollectingTips();
    const std::vector<std::string> bounded = {"--exit-after=1800000", "--verbose"};
    // Both expected before either starts: the first one signed in waits for the other.
    auto alice = runAside(aliceName, aliceScript, "1280x720@320", bounded);
    auto bob = runAside(bobName, bobScript, "1280x720@320", bounded);
    std::pair<ClientRun, ClientRun> runs{alice.get(), bob.get()};
    keepServerLog(runs.first);
    return runs;
  }
};

constexpr int kAliceHero = 1002, kBobHero = 1005;

TEST_F(RankedE2e, OneSurrendersPartWayAndBothSaveTheirReward) {
  startServer();
  const Json aliceBefore = hero(kAliceHero), bobBefore = hero(kBobHero);
  // Heroes a level apart (5 and 4), so the first search pairs them.
  std::string alice =
      searchAndLoad(1002) + "do battle-turn 300000\nshot turn-1\n" + kSurrender + kRewardAndBack;
  std::string bob = searchAndLoad(1005) + "wait chooseGold 900000\n" + kRewardAndBack;
  auto [aliceRun, bobRun] = runBoth("ranked", alice, bob);
  ASSERT_EQ(aliceRun.exitCode, 0) << aliceRun.output;
  ASSERT_EQ(bobRun.exitCode, 0) << bobRun.output;
  expectShots(aliceRun, {"searching", "table", "turn-1", "surrender-question", "result", "back"});
  expectShots(bobRun, {"searching", "table", "result", "back"});
  Json served = state();
  EXPECT_EQ(served["play"]["running"].size(), 0u) << served["play"].dump(1);
  ASSERT_EQ(served["play"]["finished"].size(), 1u) << served["play"].dump(1);
  const Json& battle = served["play"]["finished"][0];
  EXPECT_EQ(battle.value("result", ""), "surrender");
  EXPECT_EQ(battle.value("winner", ""), "Sylwen");
  EXPECT_EQ(battle.value("refused", -1), 0);
  EXPECT_EQ(commandCount("play:createRankingGame"), 2);
  EXPECT_EQ(commandCount("play:surrender"), 1);
  EXPECT_EQ(served["rpcCounts"].value("play:saveReward", 0), 2);
  expectGoldChoiceAdded(aliceBefore, false);
  expectGoldChoiceAdded(bobBefore, true);
  expectNoAnomalies();
}

// Each side pauses once and the other resumes from its opponent's pause window: Alice pauses and
// Bob presses OK; both play a turn, then Bob pauses and Alice presses OK. Each resume closes the
// pauser's window, both clocks run with the server's and no phase report is refused. The pauser
// waits on its pause state, not its window, which the other side may close before a slower
// client's next frame; the turn between keeps Bob's pause apart from his resume. Then Alice surrenders and
// both save their reward (Bob waits for his result window: the battle ends before he moves again). Each
// client's own clock may run ahead of the other's on a loaded machine, so the waits on the other side are
// long; the server's record of who ended each pause is the proof, not the wait.
TEST_F(RankedE2e, EachSidePausesOnceAndTheOtherResumesFromItsWindow) {
  startServer();
  const Json aliceBefore = hero(kAliceHero), bobBefore = hero(kBobHero);
  // Both play the first turn, so neither has a notice of its own open when a pause comes.
  const std::string pauseAndWait =
      "wait pause 30000\ntap pause\nshot paused\n"
      "do battle-resumed 900000\npause 1000\nshot resumed-by-opponent\n";
  const std::string resumeOpponents =
      "wait ok 900000\npause 500\nshot opponent-paused\ntap ok\npause 1000\nshot resumed\n";
  std::string alice = searchAndLoad(kAliceHero) + "do battle-turn 300000\n" + pauseAndWait +
                      "do battle-turn 300000\n" + resumeOpponents + kSurrender + kRewardAndBack;
  std::string bob = searchAndLoad(kBobHero) + "do battle-turn 300000\n" + resumeOpponents +
                    "do battle-turn 300000\n" + pauseAndWait + "wait chooseGold 900000\n" + kRewardAndBack;
  auto [aliceRun, bobRun] = runBoth("ranked-pause", alice, bob);
  ASSERT_EQ(aliceRun.exitCode, 0) << aliceRun.output;
  ASSERT_EQ(bobRun.exitCode, 0) << bobRun.output;
  expectShots(aliceRun, {"table", "paused", "resumed-by-opponent", "opponent-paused", "resumed",
                         "surrender-question", "result", "back"});
  expectShots(bobRun,
              {"table", "opponent-paused", "resumed", "paused", "resumed-by-opponent", "result", "back"});
  Json served = state();
  ASSERT_EQ(served["play"]["finished"].size(), 1u) << served["play"].dump(1);
  const Json& battle = served["play"]["finished"][0];
  EXPECT_EQ(battle.value("result", ""), "surrender");
  EXPECT_EQ(battle.value("refused", -1), 0) << "no pause and no phase report was refused: " << battle.dump();
  EXPECT_EQ(commandCount("play:reportPauseGame"), 4) << "each side's pause and the other's resume";
  EXPECT_EQ(battle["pauseEnds"], Json::array({bobBefore.value("name", ""), aliceBefore.value("name", "")}))
      << "Bob's OK ended Alice's pause and Alice's OK ended Bob's, not their allowance";
  expectGoldChoiceAdded(aliceBefore, false);
  expectGoldChoiceAdded(bobBefore, true);
  expectNoAnomalies();
}

// Each link drops as its second draw phase begins, and the server holds back its answers to the
// syncs asked for then (25 s of the clients' time, past the phase's limit) while its own clock
// moves the battle on: a late answer must not bring the old draw phase back, so no move is
// refused. Then Alice surrenders and both save a reward.
TEST_F(RankedE2e, ALinkDroppedInALaterDrawPhaseWithTheSyncAnswerHeldBack) {
  startServer();
  const Json aliceBefore = hero(kAliceHero), bobBefore = hero(kBobHero);
  // Each drop holds back one sync asked for from then on (every later draw with a lock asks, the
  // first turn's second draw among them, so a fault armed from the start would catch those).
  for (const char* user : {kAlice, kBob})
    ASSERT_FALSE(server
                     ->control(std::string("/control/drop-in-battle?user=") + user +
                               "&turn=2&phase=draw&late=play:gameSync,25000")
                     .is_null());
  std::string alice = searchAndLoad(kAliceHero) + "do battle-turn 300000\nshot turn-1\n" +
                      "do battle-turn 300000\nshot turn-2\n" + "do battle-turn 300000\nshot turn-3\n" +
                      kSurrender + kRewardAndBack;
  std::string bob = searchAndLoad(kBobHero) + "do battle-to-end 1500000\n" + kRewardAndBack;
  auto [aliceRun, bobRun] = runBoth("ranked-late-sync", alice, bob);
  ASSERT_EQ(aliceRun.exitCode, 0) << aliceRun.output;
  ASSERT_EQ(bobRun.exitCode, 0) << bobRun.output;
  expectShots(aliceRun, {"table", "turn-1", "turn-2", "turn-3", "surrender-question", "result", "back"});
  expectShots(bobRun, {"table", "result", "back"});
  Json served = state();
  EXPECT_EQ(served["battleDrops"]["done"].size(), 2u) << served["battleDrops"].dump();
  EXPECT_GE(served["rpcCounts"].value("play:gameSync", 0), 2);
  EXPECT_TRUE(served["faults"]["late-answer"].empty()) << "both held answers were used: " << served["faults"];
  ASSERT_EQ(served["play"]["finished"].size(), 1u) << served["play"].dump(1);
  const Json& battle = served["play"]["finished"][0];
  EXPECT_EQ(battle.value("result", ""), "surrender");
  EXPECT_EQ(battle.value("refused", -1), 0) << "no move met an old phase: " << battle.dump();
  expectGoldChoiceAdded(aliceBefore, false);
  expectGoldChoiceAdded(bobBefore, true);
  expectNoAnomalies();
}

// Alice (Aelinor, level 7) challenges Bob (Merrow, level 2) from the players online; both declare
// themselves ready and the game is found, and the level gap of 5 asks first. Alice cancels at the
// question: both are back on the play page, Bob told that she gave up. Then Alice starts a training
// battle: what the cancelled challenge had declared ready must not open its splash early, so it
// comes to the table as any training does, and she surrenders it for her reward.
TEST_F(RankedE2e, AChallengeCancelledAtTheLevelQuestionThenATrainingBattle) {
  startServer();
  const Json aliceBefore = hero(1001);
  std::string alice = std::string(kUntilLauncherGone) + kUntilLobby +
                      "tap playButton\nwait rankedButton\npause 1500\n"
                      "tap heroAvatar1001\npause 1000\n"
                      "tap playersOnlineTab\nwait challenge102 60000\npause 800\ntap challenge102\n"
                      "wait challengeReadyButton\npause 1500\ntap heroAvatar1001\npause 1000\n"
                      "tap challengeReadyButton\n"
                      // Bob's clock may run up to a second behind hers: she cancels only once he
                      // has had time to see his own cancel before it goes.
                      "wait cancel 90000\npause 3000\nshot level-question\ntap cancel\n"
                      "wait rankedButton 20000\npause 1500\nshot back-on-play\n"
                      "tap singlePlayButton\nwait trainingButton\npause 1500\n"
                      "tap heroAvatar1001\npause 1000\ntap trainingButton\n"
                      "wait ok\npause 500\ntap ok\n"
                      "wait renderLayerView 30000\n"
                      "wait ok\ntap ok\nwait proceed\npause 2000\nshot table\n" +
                      kSurrender + "wait chooseGold 60000\npause 1500\nshot result\n" +
                      "tap chooseGold\npause 3000\n" + kPastCollecting +
                      "wait trainingButton 60000\npause 1000\nshot back\nmark done\n";
  std::string bob = std::string(kUntilLauncherGone) + kUntilLobby +
                    "wait accept 90000\npause 800\nshot challenged\ntap accept\n"
                    "wait challengeReadyButton\npause 1500\ntap heroAvatar1004\npause 1000\n"
                    "tap challengeReadyButton\n"
                    "wait cancel 90000\npause 500\ngone cancel 60000\n"
                    "wait ok 20000\npause 800\nshot told\ntap ok\n"
                    "wait rankedButton 20000\npause 1000\nshot back\nmark done\n";
  auto [aliceRun, bobRun] = runBoth("challenge-then-training", alice, bob);
  ASSERT_EQ(aliceRun.exitCode, 0) << aliceRun.output;
  ASSERT_EQ(bobRun.exitCode, 0) << bobRun.output;
  expectShots(aliceRun, {"level-question", "back-on-play", "table", "surrender-question", "result", "back"});
  expectShots(bobRun, {"challenged", "told", "back"});
  Json served = state();
  EXPECT_EQ(served["play"]["running"].size(), 0u) << served["play"].dump(1);
  ASSERT_EQ(served["play"]["finished"].size(), 1u)
      << "only the training was played: " << served["play"].dump(1);
  EXPECT_EQ(served["play"]["finished"][0].value("result", ""), "surrender");
  EXPECT_EQ(commandCount("play:createChallengeGame"), 0) << "the question was answered with cancel";
  EXPECT_GE(commandCount("play:cancelChallenge"), 1);
  expectGoldChoiceAdded(aliceBefore, false);
  expectNoAnomalies();
}

TEST_F(RankedE2e, BothPlayTheBattleToItsEndAndSaveTheirReward) {
  startServer();
  // The heroes' early strikes take 1 to 8 a turn past the healing: two or three turns to the end.
  startingHealth(3);
  const Json aliceBefore = hero(kAliceHero), bobBefore = hero(kBobHero);
  std::string alice = searchAndLoad(1002) + "do battle-to-end 1500000\n" + kRewardAndBack;
  std::string bob = searchAndLoad(1005) + "do battle-to-end 1500000\n" + kRewardAndBack;
  auto [aliceRun, bobRun] = runBoth("ranked-end", alice, bob);
  ASSERT_EQ(aliceRun.exitCode, 0) << aliceRun.output;
  ASSERT_EQ(bobRun.exitCode, 0) << bobRun.output;
  expectShots(aliceRun, {"searching", "table", "result", "back"});
  expectShots(bobRun, {"searching", "table", "result", "back"});
  Json served = state();
  EXPECT_EQ(served["play"]["running"].size(), 0u) << served["play"].dump(1);
  ASSERT_EQ(served["play"]["finished"].size(), 1u) << served["play"].dump(1);
  const Json& battle = served["play"]["finished"][0];
  EXPECT_EQ(battle.value("result", ""), "finish");
  EXPECT_EQ(battle.value("refused", -1), 0) << battle.dump();
  EXPECT_EQ(battle.value("mismatches", -1), 0) << battle.dump();
  EXPECT_EQ(served["rpcCounts"].value("play:saveReward", 0), 2);
  const bool aliceWon = battle.value("winner", "") == aliceBefore.value("name", "?");
  expectGoldChoiceAdded(aliceBefore, aliceWon);
  expectGoldChoiceAdded(bobBefore, !aliceWon);
  expectNoAnomalies();
}

}  // namespace
}  // namespace qv::test
