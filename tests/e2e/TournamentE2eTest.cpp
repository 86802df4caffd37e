#include "PlayerScripts.h"

namespace qv::test {
namespace {

// A tournament run by the test server: Alice joins with her level-5 hero (the first category, with
// three bots in the other seats); the first sign-up brings the start near; the start report and the
// match call stand as two notices.
constexpr int kAliceHero = kAliceTournamentHero;
const std::string kToTournamentJoined = std::string(kUntilLauncherGone) + kUntilLobby + kTournamentJoined;

struct Screen {
  const char* device;
  bool playsATurn;  // else the player gives the match up at once; either way the referee decides it
};

std::string size(const char* device) {
  const std::string text = device;
  return text.substr(0, text.find('@'));
}

class TournamentE2e : public ServerRunTest, public ::testing::WithParamInterface<Screen> {
 protected:
  // settings: the engine's times, on the clock the server follows (the client's).
  void startTournament(const std::string& settings) {
    startServer();
    // The collecting page's first-visit tips would cover Done after the match.
    closeCollectingTips();
    server->control("/control/tournament?startAfterJoinSeconds=5&stageBreakSeconds=0&" + settings);
  }
  ClientRun runAlice(const std::string& name, const std::string& script) {
    ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
    auto result = run(name, script, {}, GetParam().device, {"--exit-after=600000"});
    keepServerLog(result);
    return result;
  }
  Json tournament() const { return state()["tournament"]; }
  Json aliceMatches() const {
    Json mine = Json::array();
    const Json all = tournament();
    for (const auto& row : all["matches"])
      if (row.value("hero_id1", 0) == kAliceHero || row.value("hero_id2", 0) == kAliceHero)
        mine.push_back(row);
    return mine;
  }
};

// Join, called, the match entered: the bot is ready at once, so the match page shows the opponent
// found; the battle against the bot through the referee (a turn on the phone), given up, the
// reward, and back on the tournament the bracket shows the match finished and the next stage drawn.
TEST_P(TournamentE2e, AJoinedPlayerIsCalledPlaysTheMatchAndTheBracketAdvances) {
  // The second stage is drawn but not called within the run.
  startTournament("enterSeconds=180&stageCallSeconds=900");
  const std::string battle =
      GetParam().playsATurn ? std::string("do battle-turn 300000\n") + kSurrender : std::string(kSurrender);
  const std::string script =
      kToTournamentJoined + kPastTheNotices + calledMatchPlayed(battle) + kTheBrackets + "mark done\n";
  auto result = runAlice("tournament-play-" + size(GetParam().device), script);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result,
              {"tournament", "tournament-joined", "called", "game-found", "table", "result",
               "bracket-rewards", "bracket-brackets", "bracket-players"},
              std::stoi(GetParam().device));
  const Json mine = aliceMatches();
  ASSERT_GE(mine.size(), 1u) << tournament().dump(1);
  const Json& first = mine[0];
  EXPECT_EQ(first.value("finished", 0), 1) << first.dump();
  const std::string side = first.value("hero_id1", 0) == kAliceHero ? "1" : "2";
  const std::string other = side == "1" ? "2" : "1";
  EXPECT_EQ(first.value("hero" + side + "_wins", -1), 0) << "the player gave it up: " << first.dump();
  EXPECT_EQ(first.value("hero" + other + "_wins", 0), 1) << "one battle decided it";
  EXPECT_EQ(first.value("hero1_disqualify", 1), 0);
  int stages = 0;
  const Json all = tournament();
  for (const auto& row : all["matches"]) stages = std::max(stages, row.value("stage", 0));
  EXPECT_EQ(stages, 2) << "the winners met in the second stage: " << tournament().dump(1);
  EXPECT_EQ(callCount("play.tournament:getHeroOpponent"), 1);
  EXPECT_GE(callCount("play.tournament:getLevelCategoryMatches"), 1);
  EXPECT_EQ(callCount("play.tournament:joinTournament"), 1);
  expectNoAnomalies();
}

// Join and called, but the match is never entered: the server disqualifies the player when the
// time runs out and the enter button goes out; the bots play on to the end, the end and reward
// reports reach the player, and the brackets show the disqualification and the rewards their winners.
TEST_P(TournamentE2e, APlayerWhoDoesNotEnterIsDisqualified) {
  // The enter time long enough to close both notices first; the bots' final called once the
  // disqualification has been read, and the rewards paid once the end report has been.
  startTournament("enterSeconds=10&stageCallSeconds=6&rewardSeconds=8");
  const std::string script =
      kToTournamentJoined + kPastTheNotices +
      "expect message You were disqualified from the tournament. within 60000\n"
      "mark disqualified\npause 1000\nshot disqualified\ntap ok\npause 1500\n"
      "expect content The tournament is over. within 120000\npause 1000\nshot finished\n"
      "tap ok\nexpect content The tournament's rewards have been paid. within 60000\n"
      "pause 1000\nshot rewarded\ntap ok\npause 1500\n" +
      kTheBrackets + "mark done\n";
  auto result = runAlice("tournament-disqualified-" + size(GetParam().device), script);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result,
              {"tournament-joined", "called", "disqualified", "finished", "rewarded", "bracket-rewards",
               "bracket-brackets"},
              std::stoi(GetParam().device));
  const Json mine = aliceMatches();
  ASSERT_EQ(mine.size(), 1u) << tournament().dump(1);
  const int side = mine[0].value("hero_id1", 0) == kAliceHero ? 1 : 2;
  EXPECT_EQ(mine[0].value("hero" + std::to_string(side) + "_disqualify", 0), 1) << mine[0].dump();
  EXPECT_EQ(mine[0].value("finished", 0), 1);
  EXPECT_EQ(callCount("play.tournament:getHeroOpponent"), 0) << "never entered";
  EXPECT_EQ(tournament().value("state", ""), "finished");
  // Out by disqualification in the semi-final: the third place is the other semi-final's loser's alone.
  EXPECT_EQ(tournament()["places"]["1"]["3"].size(), 1u) << tournament().dump(1);
  expectNoAnomalies();
}

INSTANTIATE_TEST_SUITE_P(Screens, TournamentE2e,
                         ::testing::Values(Screen{"1280x720@320", false}, Screen{"800x480@240", true},
                                           Screen{"2560x1600@320", false}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return "s" + size(info.param.device);
                         });

}  // namespace
}  // namespace qv::test
