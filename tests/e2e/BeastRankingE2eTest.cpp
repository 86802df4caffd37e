#include "PlayerScripts.h"

namespace qv::test {
namespace {

// The beast and the rankings against the protocol test server, as a player: the beast worn down
// by the server's bots until it dies and comes back, a beast battle fought to its end, the beast's
// statistics, and the ranking page's tabs with a row leading to that player's profile.
class BeastRankingE2e : public ServerRunTest {
 protected:
  void startAs(const std::string& name, const std::string& beast = {}) {
    startServer();
    closeCollectingTips();
    ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
    if (!beast.empty()) server->control("/control/beast?" + beast);
  }
};

constexpr const char* kBeastDiesAndReturns =
    "expect description The beast is dead within 90000\npause 500\nshot beast-dead\n"
    "expect description players are fighting within 90000\npause 500\nshot beast-back\n";

// On each screen: the beast's life and death, its details and statistics, every ranking tab, the
// avatars paged by a swipe, and a row's player name opening that player's profile.
class BeastRankingOnDeviceE2e : public BeastRankingE2e, public ::testing::WithParamInterface<const char*> {};

TEST_P(BeastRankingOnDeviceE2e, TheBeastItsStatisticsAndTheRankings) {
  std::string device = GetParam();
  std::string name = "beast-ranking-" + device.substr(0, device.find('@'));
  // A few quick blows from death, and a short death, so the run sees both.
  startAs(name, "hp=400&hitSeconds=1&deadSeconds=20");
  std::string script = std::string(kUntilLauncherGone) + kUntilLobby + kToBeastPage +
                       "tap beastDetailsButton\npause 1200\nshot beast-details\n"
                       "tap beastStatisticsButton\nwait Wins_lastGrid\npause 2000\nshot beast-statistics\n"
                       "tap Wins_all_timesTab\npause 1500\nshot beast-statistics-all\n"
                       "tap GoldEarnedTab\npause 1500\nshot beast-statistics-gold\n"
                       "tap ranklist\nwait Score_lastGrid\npause 2000\nshot ranking-score\n"
                       "tap Score_all_timesTab\npause 1500\nshot ranking-score-all\n"
                       "tap WinsTab\npause 1500\nshot ranking-wins\n"
                       "tap ExperienceTab\npause 1500\nshot ranking-experience\n"
                       "tap GoldEarnedTab\npause 1500\nshot ranking-gold\n"
                       "tap AvatarsTab\nwait avatarTile1003 20000\npause 2000\nshot ranking-avatars\n"
                       "swipe avatarsList -300 0\nwait avatarTile1008\npause 1500\nshot ranking-avatars-2\n"
                       "tap ScoreTab\npause 1500\ntap link_user_id_101\npause 2500\nshot profile\n" +
                       // Back to the beast, which dies and comes back.
                       kToBeastPage + kBeastDiesAndReturns;
  auto result = run(name, script, {}, device, {"--exit-after=900000"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result,
              {"beast", "beast-dead", "beast-back", "beast-details", "beast-statistics",
               "beast-statistics-gold", "ranking-score", "ranking-wins", "ranking-experience", "ranking-gold",
               "ranking-avatars", "ranking-avatars-2", "profile"},
              std::stoi(device));
  EXPECT_GE(callCount("play.slayTheBeast:getBeast"), 2) << "asked again for the beast that came back";
  EXPECT_EQ(callCount("play.slayTheBeast:getRankingByWins"), 2);
  EXPECT_EQ(callCount("play.slayTheBeast:getRankingByGoldEarned"), 1);
  EXPECT_EQ(callCount("ranking:getRankingByScore"), 2);
  EXPECT_EQ(callCount("ranking:getRankingByAvatars"), 1);
  EXPECT_EQ(commandCount("play.slayTheBeast:subscribe"), 2);
  EXPECT_EQ(commandCount("play.slayTheBeast:unsubscribe"), 1);
  expectNoAnomalies();
}

INSTANTIATE_TEST_SUITE_P(Screens, BeastRankingOnDeviceE2e,
                         ::testing::Values("800x480@240", "1280x720@320", "2560x1600@320"));

// A beast battle from the beast page, refereed by the server, fought to its end and back.
TEST_F(BeastRankingE2e, ABeastBattleToItsEndAndBack) {
  startAs("beast-battle");
  std::string script = std::string(kUntilLauncherGone) + kUntilLobby + kToBeastPage + kBeastFightGivenUp;
  auto result = run("beast-battle", script, {}, "1280x720@320", {"--exit-after=1800000"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  keepServerLog(result);
  expectShots(result, {"beast", "beast-table", "beast-result", "back-on-beast"});
  EXPECT_EQ(commandCount("play.slayTheBeast:find"), 1);
  Json finished = state()["play"]["finished"];
  ASSERT_EQ(finished.size(), 1u) << finished.dump();
  EXPECT_EQ(finished[0].value("kind", ""), "beast");
  EXPECT_EQ(finished[0].value("result", ""), "surrender");
  EXPECT_EQ(commandCount("play.slayTheBeast:subscribe"), 2) << "the page came back after the battle";
  expectNoAnomalies();
}

}  // namespace
}  // namespace qv::test
