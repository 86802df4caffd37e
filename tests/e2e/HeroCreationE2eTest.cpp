#include "PlayerScripts.h"

namespace qv::test {
namespace {

// A new account registered in this run: the tutorial, given up, returns to the race choice; the
// elves lead to their characters, the archer to the editor, where one option is unlocked and the
// picture mirrored; Done creates the hero, and the single-play page the tutorial named offers it
// in its hero selector.
class HeroCreationE2e : public ServerRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HeroCreationE2e, ANewPlayerChoosesARaceAndACharacterAndBuildsTheFirstHero) {
  std::string device = GetParam();
  std::string name = "hero-creation-" + device.substr(0, device.find('@'));
  startServer();
  ClientRun::storeBefore(name, {{"host", "127.0.0.1"}});
  std::string script = std::string(kUntilLauncherGone) + registration("Nia", "Nor", "nia") +
                       "wait welcomeStep1 20000\npause 1500\ntap welcomeStep1\n"
                       "wait renderLayerView 30000\n"
                       "wait ok\ntap ok\nwait proceed\npause 2000\n" +
                       kSurrender +
                       "wait okButton 60000\npause 1000\nshot tutorial-given-up\ntap okButton\n"
                       "wait choice_elf 90000\npause 2500\nshot races\n" +
                       kElfArcherMade +
                       "wait heroAvatar800001 30000\npause 1500\n"
                       "tap heroAvatar800001\npause 1500\nshot new-hero-chosen\n";
  auto result = run(name, script, {}, device, {"--exit-after=1200000"});
  keepServerLog(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"races", "characters", "editor", "editor-customized", "new-hero-chosen"},
              std::stoi(device));
  EXPECT_EQ(callCount("hero:createHero"), 1);
  const Json created = hero(800001);
  EXPECT_EQ(created.value("name", ""), "My Elves");
  EXPECT_EQ(created.value("character_id", 0), 1);
  ASSERT_TRUE(created.contains("avatar")) << created.dump(1);
  EXPECT_EQ(created["avatar"].value("flip", -1), 1);
  int unlocked = 0;
  for (const auto& [code, entry] : created["customizations"].items())
    unlocked += entry.value("customized", 0);
  EXPECT_EQ(unlocked, 1);
  expectNoAnomalies();
}

INSTANTIATE_TEST_SUITE_P(Screens, HeroCreationE2e,
                         ::testing::Values("800x480@240", "1280x720@320", "2560x1600@320"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string size = info.param;
                           return "s" + size.substr(0, size.find('@'));
                         });

// An existing hero's look edited: the editor opened on the hero (as the hero profile's avatar
// will), another model picked, one more option unlocked, the picture no longer mirrored, and Done
// updates the hero on the server.
class HeroEditE2e : public ServerRunTest {};

TEST_F(HeroEditE2e, AnExistingHerosLookIsEdited) {
  startServer();
  ClientRun::storeBefore("hero-edit", {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  std::string script =
      std::string(kUntilLauncherGone) + kUntilLobby +
      "tap playButton\nwait heroAvatar1001 20000\npause 1500\ntap heroAvatar1001\npause 1000\n"
      "do open-hero-editor 10000\nwait editHeroDone 30000\npause 3000\nshot edit\n"
      "tap modelList\npause 800\ntap option_12\npause 2500\n"
      "tap unlock_backdrop\npause 500\ntap flipCheck\npause 2500\nshot edited\n"
      "tap editHeroDone\ngone editHeroDone 30000\npause 1500\nshot after-edit\n";
  auto result = run("hero-edit", script);
  keepServerLog(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"edit", "edited", "after-edit"});
  const Json edited = hero(1001);
  EXPECT_EQ(edited.value("character_model_id", 0), 12);
  EXPECT_EQ(edited["avatar"].value("flip", -1), 0) << "Aelinor was mirrored";
  EXPECT_EQ(edited["customizations"]["backdrop"].value("customized", 0), 1);
  expectNoAnomalies();
}

}  // namespace
}  // namespace qv::test
