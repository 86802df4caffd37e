#include "PlayerScripts.h"

namespace qv::test {
namespace {

// A campaign played as a player plays it, against the protocol test server: chosen from its
// tile, announced, its world map dragged about, a quest enemy attacked from its pin and beaten,
// back on the campaign page with the quest done; the next enemy bribed with too little gold (the
// warning, the conversion, the bribe bought); the last quest won and the completed campaign's
// notice.
class CampaignE2e : public ServerRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(CampaignE2e, ACampaignFromItsTileToItsCompletion) {
  const std::string device = GetParam();
  const std::string name = "campaign-" + device.substr(0, device.find('@'));
  startServer();
  closeCollectingTips();
  idleComputer();
  // 100 gold and the first quest's 40: too little for the bribe's 150.
  ASSERT_EQ(server->control("/control/hero?id=1001&gold=100").value("gold", 0), 100);
  ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  const std::string script =
      std::string(kUntilLauncherGone) + kUntilLobby + kToCampaignMap +
      // Dragged about: the view moves over the picture; a landmark's bubble.
      "swipe worldMapFrame -300 -150\npause 1500\nshot map-panned\n"
      "tap landmarkPin2\nwait landmarkName\npause 800\nshot landmark-bubble\ntap closeTip\npause 800\n"
      "swipe worldMapFrame 300 150\npause 1500\n" +
      battleFrom("questPin101", "quest", true) + backToTheMap(kFirstQuestWonNotices, "quest-done") +
      // The quest list: the open quest first, the one done after it, the prologue last.
      "tap questsTab\nwait quest12 20000\npause 1500\nshot quest-list\ntap mapTab\npause 1500\n" + kBribe +
      // The last quest's boss beaten: the quest's and the campaign's notices over the result.
      battleFrom("questPin103", "boss", false) +
      backToTheMap(
          "wait campaignWindow 60000\npause 2000\nshot campaign-completed\ntap ok\npause 1500\n"
          "wait bullet\nshot boss-quest-done\ntap ok\npause 1500\n",
          "campaign-done");
  auto result = run(name, script, {}, device, {"--exit-after=3600000"});
  keepServerLog(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result,
              {"single-play", "choose-campaign", "campaign-window", "campaign-map", "map-panned",
               "quest-bubble", "first-achievement", "quest-done", "quest-list", "bribe-warning",
               "bribe-conversion", "bribed", "campaign-completed", "campaign-done"},
              std::stoi(device));
  EXPECT_EQ(callCount("campaign:startCampaign"), 1);
  EXPECT_EQ(commandCount("play:findCampaignQuestGame"), 2);
  const Json campaignRun = state()["campaign"]["1001:1"];
  EXPECT_EQ(campaignRun["beaten"], Json::array({101, 102, 103}));
  EXPECT_TRUE(campaignRun["completed"].get<bool>());
  auto market = state()["market"];
  ASSERT_EQ(market["conversions"].size(), 1u);
  EXPECT_EQ(market["conversions"][0]["heroId"], 1001);
  ASSERT_EQ(market["sales"].size(), 1u);
  EXPECT_EQ(market["sales"][0]["service"], "bribe_enemy");
  EXPECT_EQ(market["sales"][0]["code"], "troll_whelp");
  expectNoAnomalies();
}

INSTANTIATE_TEST_SUITE_P(Screens, CampaignE2e,
                         ::testing::Values("1280x720@320", "800x480@240", "2560x1600@320"));

}  // namespace
}  // namespace qv::test
