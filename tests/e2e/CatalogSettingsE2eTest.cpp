/*
 * Plays the catalog and settings pages from step scripts and judges each run by its exit code, its
 * screenshots and the calls the server counted. Both tests put a login into the run's data folder
 * before the client starts, so the script can go straight to the lobby. The settings test starts
 * the client twice on one folder: what the first run stored is read in between and becomes what
 * the second run has to show.
 */
#include "ServerRunTest.h"

#include "core/app/DisplaySettings.h"

namespace qv::test {
namespace {

// The top bar's catalog and settings pages against the protocol test server, as a player uses
// them, on three screens.
class CatalogSettingsE2e : public ServerRunTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string device() const { return GetParam(); }
  // Cuts the text off at the @, so "catalog" on 800x480@240 becomes catalog-800x480. The name
  // picks the run's folder, so the suite's values have to differ before the @ or their runs would
  // share one.
  std::string runName(const std::string& what) const {
    return what + "-" + device().substr(0, device().find('@'));
  }
  // stoi stops at the first character that is no digit: 1280x720@320 gives 1280.
  int width() const { return std::stoi(device()); }
};

TEST_P(CatalogSettingsE2e, TheCatalogsThreeTabsFilteredAndPaged) {
  const std::string name = runName("catalog");
  startServer();
  // Empties the run's data folder before storing the login, so it has to come before the run;
  // afterwards it would erase what the client left.
  ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  // The literals join into one text with a step on each line, so each has to end in a newline. A
  // filter's option is waited for before it is tapped, as the list opens only with the tap before.
  std::string script = std::string(kUntilLauncherGone) + kUntilLobby +
                       "tap catalog\nwait cardsList\npause 2500\nshot catalog-cards\n"
                       // The hero cards of the humans.
                       "tap raceFilter\nwait option_2\npause 500\nshot catalog-race-list\ntap option_2\n"
                       "pause 2500\nshot catalog-cards-humans\n"
                       // The next page, swiped sideways.
                       "swipe cardsList -250 0\npause 2500\nshot catalog-cards-page-2\n"
                       "tap combosTab\nwait combosList\npause 2500\nshot catalog-combos\n"
                       "tap comboSizeFilter\nwait option_combo_size_3\ntap option_combo_size_3\npause 2500\n"
                       "shot catalog-combos-three\n"
                       "tap achievementsTab\nwait achievementsList\npause 2500\nshot catalog-achievements\n";
  auto result = run(name, script, {}, device());
  // Stands before the assertion, which leaves the test when it fails, so that it is reached for a
  // failed run too.
  keepServerLog(result);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result,
              {"catalog-cards", "catalog-cards-humans", "catalog-cards-page-2", "catalog-combos",
               "catalog-combos-three", "catalog-achievements"},
              width());
  EXPECT_EQ(callCount("catalog:getCardFilters"), 1);
  EXPECT_EQ(callCount("catalog:getComboFilters"), 1);
  // The swipe to the second page adds no call: a third one here would mean that paging asks the
  // server again.
  EXPECT_EQ(callCount("catalog:getCardsList"), 2) << "opening, then the race";
  EXPECT_EQ(callCount("catalog:getCombosList"), 2) << "the first visit, then the size";
  EXPECT_EQ(callCount("catalog:getAchievementsList"), 1);
  expectNoAnomalies();
}

// The language switched rebuilds the lobby in it; a display setting changed holds after a
// restart; a new password saved is the one the next start signs in with.
TEST_P(CatalogSettingsE2e, TheLanguageADisplaySettingAndThePasswordAcrossARestart) {
  const std::string name = runName("settings");
  startServer();
  ClientRun::storeBefore(name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  // The steps name controls by id rather than by their text, so they go on working after the
  // switch to German; only the two languageHeader checks depend on the language.
  std::string script = std::string(kUntilLauncherGone) + kUntilLobby +
                       "tap settings\nwait languageChoice\npause 1500\nexpect languageHeader Language\n"
                       "shot settings-language\n"
                       "tap languageChoice\nwait option_de\ntap option_de\n"
                       "expect languageHeader Sprache\npause 1500\nshot settings-german\n"
                       "tap displayTab\nwait cardDownscaleDown\npause 1000\nshot settings-display\n"
                       "swipe textureDownscaleValue 0 -300\npause 1000\n"
                       "tap cardDownscaleDown\npause 500\nshot settings-display-changed\n"
                       "tap personalTab\nwait mailField\npause 1000\nswipe mailField 0 -300\npause 1000\n"
                       "tap passField\ntype new-pass-77\ntap confirmPassField\ntype new-pass-77\n"
                       "tap personalSaveButton\npause 3000\nshot settings-personal-saved\n"
                       "tap notificationsTab\nwait newsTick\npause 1000\nshot settings-notifications\n";
  auto first = run(name, script, {}, device());
  keepServerLog(first);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  expectShots(first, {"settings-language", "settings-german", "settings-display", "settings-personal-saved"},
              width());
  EXPECT_EQ(callCount("profile:updateUser"), 1);
  // The first run's screenshots stay beside the second's.
  std::error_code ignored;
  // The copy goes to a sibling folder, the run's own name with "-first" added. An older copy is
  // removed first because copy reports an error on files that already exist. Errors are dropped: a
  // failed copy costs pictures, not the test.
  std::filesystem::remove_all(first.screens.string() + "-first", ignored);
  std::filesystem::copy(first.screens, first.screens.string() + "-first",
                        std::filesystem::copy_options::recursive, ignored);
  auto stored = ClientRun::storedAfter(name, "cardDownscale");
  // Both halves guard the lines below, which dereference the optional and read it as a number.
  ASSERT_TRUE(stored && stored->is_number()) << "the card quality is stored as its factor";
  // The setting is stored as a factor but shown as its place in the list of factors, so it is
  // translated here. A position of 2 makes the second script expect cardDownscaleValue 2.
  const int position =
      DisplaySettings::positionOf(DisplaySettings::kCardDownscaleFactors, stored->get<double>());
  ASSERT_GE(position, 0);
  EXPECT_EQ(ClientRun::storedAfter(name, "pass"), Json("new-pass-77"))
      << "the device signs in with the new one";

  // The next start: signed in with the new password, the setting read again.
  std::string again = std::string(kUntilLauncherGone) + kUntilLobby +
                      "tap settings\nwait displayTab\ntap displayTab\nwait cardDownscaleValue\npause 1000\n"
                      "swipe textureDownscaleValue 0 -300\npause 1000\n"
                      "expect cardDownscaleValue " +
                      std::to_string(position) + "\nshot settings-after-restart\n";
  // The same name and no storeBefore in between: the client finds the folder as the first run left
  // it, and the server still holds the changed password.
  auto second = run(name, again, {}, device());
  ASSERT_EQ(second.exitCode, 0) << second.output;
  expectShots(second, {"settings-after-restart"}, width());
  expectNoAnomalies();
}

// Each test runs once per screen, which makes nine client starts: three for the catalog and six
// for the settings.
INSTANTIATE_TEST_SUITE_P(Screens, CatalogSettingsE2e,
                         ::testing::Values("800x480@240", "1280x720@320", "2560x1600@320"));

}  // namespace
}  // namespace qv::test
