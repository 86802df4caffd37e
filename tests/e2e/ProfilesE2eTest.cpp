#include "ServerRunTest.h"

namespace qv::test {
namespace {

// The profiles as a player goes through them: the own profile from the top bar with the heroes
// and the friends' grid, a hero's profile, a stat point spent and saved, a skill trained for gold
// and counted down to its end; then a player from the players online, befriended, blocked after the
// question, and messaged (the chat window opens).
class ProfilesE2e : public ServerRunTest, public ::testing::WithParamInterface<const char*> {};

constexpr const char* kProfileTour =
    "pause 4000\ntap profile\nwait profileHero1001 20000\npause 1500\nshot own-profile\n"
    "tap friendsTab\nwait link_user_id_102\npause 800\nshot friends\n"
    "tap playerTab\npause 800\n"
    "tap profileHero1001\nwait careerTab 20000\npause 1500\nshot hero-profile\n"
    // The hero panel's tips: the close mark closes them.
    "tap closeTip\npause 800\n"
    "tap statsTab\nwait stat_hp_plus\npause 800\nshot stats\n"
    "tap stat_hp_plus\npause 500\nshot stats-spent\ntap statsDone\npause 1500\nshot stats-saved\n"
    "tap skillsTab\nwait skillAction2\npause 1000\nshot skills\n"
    "tap skillAction2\nwait ok\npause 1000\nshot train-purchase\ntap ok\npause 1500\nshot skill-training\n"
    // Three minutes count down, the fourth tick asks the server, which has long finished.
    "pause 250000\nshot skill-trained\n"
    "tap careerTab\npause 2000\nshot career\n"
    "tap playButton\nwait playersOnlineTab\npause 1500\n"
    "tap playersOnlineTab\nwait link_user_id_901\npause 800\n"
    "tap link_user_id_901\nwait addFriend 20000\npause 1500\nshot other-profile\n"
    "tap addFriend\npause 500\ntap block\nwait ok\npause 500\nshot block-question\ntap ok\npause 800\nshot "
    "blocked\n"
    "tap sendMessage\npause 1500\nshot message\n";

TEST_P(ProfilesE2e, AProfileLeadsToEveryHeroAndEveryPlayer) {
  std::string device = GetParam();
  std::string name = "profiles-" + device.substr(0, device.find('@'));
  startServer();
  ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  const int pointsBefore = hero(1001).value("stat_points", -1);
  auto result = run(name, std::string(kUntilLauncherGone) + kUntilLobby + kProfileTour, {}, device,
                    {"--exit-after=900000"});
  keepServerLog(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result,
              {"own-profile", "friends", "hero-profile", "stats", "stats-saved", "skills", "skill-training",
               "skill-trained", "career", "other-profile", "message", "blocked"},
              std::stoi(device));
  EXPECT_EQ(callCount("hero:updateHeroStatPoints"), 1);
  EXPECT_EQ(hero(1001).value("stat_points", -1), pointsBefore - 1) << "the point was spent and saved";
  EXPECT_EQ(callCount("market:purchaseInGold"), 1);
  EXPECT_GE(callCount("hero:checkHeroSkillCompleted"), 1);
  EXPECT_EQ(callCount("profile:getUserPublicData"), 1);
  EXPECT_EQ(commandCount("chat:addContact"), 1);
  EXPECT_EQ(commandCount("chat:blockUser"), 1);
  EXPECT_TRUE(state()["serverLogs"].empty()) << state()["serverLogs"].dump(1);
  expectNoAnomalies();
}

INSTANTIATE_TEST_SUITE_P(Screens, ProfilesE2e,
                         ::testing::Values("800x480@240", "1280x720@320", "2560x1600@320"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string size = info.param;
                           return "s" + size.substr(0, size.find('@'));
                         });

}  // namespace
}  // namespace qv::test
