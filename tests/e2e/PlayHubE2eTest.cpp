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
                       // The training dialog: the opponent and the difficulty, then OK.
                       "wait ok\npause 500\nshot training-dialog\ntap ok\n"
                       "wait renderLayerView 20000\n"
                       // llvmpipe is a software driver, which the table reports once it has a view.
                       "wait ok\ntap ok\nwait proceed\npause 3000\nshot battle\n";
  auto result = run("play-training", script);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"play", "single-play", "battle"});
  EXPECT_EQ(commandCount("play:findAiGame"), 1);
  EXPECT_GE(state()["rpcCounts"].value("stats:getOnlineList", 0), 1);
}

// Each page of the hub on three screens: the hero's decks, the beast and the tournament, a ranked
// search started and stopped on its page, and a campaign started from the campaign choice.
class PlayHubOnDeviceE2e : public PlayHubE2e, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayHubOnDeviceE2e, ThePlayQuickGameAndSinglePlayPages) {
  std::string device = GetParam();
  std::string name = "play-pages-" + device.substr(0, device.find('@'));
  startServer();
  ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  std::string script =
      std::string(kUntilLauncherGone) + kUntilLobby +
      "tap playButton\nwait rankedButton\npause 1500\nshot play\n"
      "tap heroAvatar1001\npause 1000\nshot play-hero-chosen\n"
      // The hero's collector decks, chosen from the row; a tap on a deck closes the box.
      "tap heroDecks1001\nwait cancel\npause 1000\nshot deck-select\ntap cancel\npause 1000\n"
      "tap beastButton\nwait beastFightButton\npause 1500\nshot beast\n"
      "tap beastBackButton\nwait tournamentButton\npause 1000\n"
      "tap tournamentButton\nwait tournamentEnterButton\npause 1500\nshot tournament\n"
      "tap tournamentBackButton\nwait rankedButton\npause 1000\n"
      // A bot of the players online cannot be challenged: the busy answer is told and the page
      // goes back to the play page, where the player can act at once.
      "tap playersOnlineTab\nwait challenge901\npause 800\ntap challenge901\n"
      "wait ok\npause 1500\nshot challenge\ntap ok\nwait rankedButton\npause 1000\n"
      "tap rankedButton\nwait stopSearchButton\npause 1500\nshot quick-game\n"
      "tap stopSearchButton\nwait rankedButton\npause 1000\n"
      "tap singlePlayButton\nwait trainingButton\npause 1500\nshot single-play\n"
      "tap campaignButton\nwait campaign1\npause 1500\nshot choose-campaign\n"
      "tap campaign1\nwait ok\npause 800\nshot campaign-started\ntap ok\npause 1500\nshot campaign\n";
  auto result = run(name, script, {}, device);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result,
              {"play", "play-hero-chosen", "deck-select", "beast", "tournament", "challenge", "quick-game",
               "single-play", "choose-campaign", "campaign"},
              std::stoi(device));
  EXPECT_EQ(commandCount("play:startQuickGameSearch"), 1);
  EXPECT_EQ(commandCount("play:stopQuickGameSearch"), 1);
  EXPECT_GE(state()["rpcCounts"].value("gift:getDailyBonusForHero", 0), 1);
  EXPECT_EQ(state()["rpcCounts"].value("campaign:startCampaign", 0), 1);
  EXPECT_EQ(state()["rpcCounts"].value("hero:getHeroCollectorDecks", 0), 1);
  EXPECT_EQ(commandCount("play:challengeOpponent"), 1);
  EXPECT_EQ(commandCount("play:cancelChallenge"), 1);
  EXPECT_LE(commandCount("play:reportHeroChange"), 1) << "at most the pre-selected hero, when the "
                                                         "page's heroes came before the busy answer";
  expectNoAnomalies();
}

INSTANTIATE_TEST_SUITE_P(Screens, PlayHubOnDeviceE2e,
                         ::testing::Values("800x480@240", "1280x720@320", "1920x1080@440"));

}  // namespace
}  // namespace qv::test
