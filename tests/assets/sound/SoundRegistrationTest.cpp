/*
 * Checks how sound is wired up at application start: the registration is installed, the managers
 * are created after it, and then application events and user settings must reach both the library
 * and the player. The last test sets the library by hand instead, so that its playlists come from
 * the fixture.
 */
#include <gtest/gtest.h>

#include "SoundTestFixture.h"
#include "assets/sound/EmbeddedSoundManager.h"
#include "assets/sound/Player.h"
#include "assets/sound/SoundRegistration.h"
#include "core/app/Main.h"

namespace qv::test {
namespace {

class SoundRegistrationTest : public SoundTest {};

TEST_F(SoundRegistrationTest, TheStartMakesThePackagedLibraryAndThePlayerThatFollowTheApplication) {
  SoundRegistration::install();
  auto& managers = AppManager::managers();
  managers.createInStartOrder();
  ASSERT_TRUE(managers.get<SoundManager>());
  ASSERT_TRUE(managers.get<Player>());
  // The library is registered under its base type, so a cast is needed to see that the packaged
  // kind was made.
  EXPECT_TRUE(std::dynamic_pointer_cast<EmbeddedSoundManager>(managers.get<SoundManager>()));
  EXPECT_EQ(SoundManager::current(), managers.get<SoundManager>());

  // The test never asks either manager to listen, so one event reaching both shows that the
  // start-up wiring subscribed them.
  Event deactivate(Main::kDeactivate);
  AppManager::instance().dispatchEvent(deactivate);
  EXPECT_TRUE(SoundManager::soundsSuppresed());
  EXPECT_TRUE(managers.get<Player>()->paused());
  Event activate(Main::kActivate);
  AppManager::instance().dispatchEvent(activate);
  EXPECT_FALSE(SoundManager::soundsSuppresed());
  EXPECT_FALSE(managers.get<Player>()->paused());
}

TEST_F(SoundRegistrationTest, TheSignedInUsersAudioSettingsReachTheLibraryAndThePlayer) {
  SoundRegistration::install();
  auto& managers = AppManager::managers();
  managers.createInStartOrder();
  auto& screens = AppManager::instance().startUpScreens();
  // Stops the test if the hook was not installed, since the next step calls it.
  ASSERT_TRUE(screens.applyUserAudio);
  // Values come as numbers or strings: the music volume "8" has to arrive as 8, and 1 and 0 as on
  // and off. The two volumes go to different managers, 3 to the library and 8 to the player.
  screens.applyUserAudio(
      {{"sound_volume", 3}, {"music_volume", "8"}, {"mute_notfications", 1}, {"mute_all", 0}});
  EXPECT_EQ(managers.get<SoundManager>()->volume(), 3);
  EXPECT_TRUE(managers.get<SoundManager>()->muteNotifications());
  EXPECT_FALSE(managers.get<SoundManager>()->mute());
  EXPECT_EQ(managers.get<Player>()->volume(), 8);
  // The single mute_all switch silences the library and the player together.
  screens.applyUserAudio({{"sound_volume", 3}, {"music_volume", 8}, {"mute_all", 1}});
  EXPECT_TRUE(managers.get<SoundManager>()->mute());
  EXPECT_TRUE(managers.get<Player>()->mute());
  EXPECT_TRUE(screens.loadInterfaceSounds);
}

TEST_F(SoundRegistrationTest, ThePlayerPlaysPackagedTracksWithoutDownloading) {
  SoundResources::setContentRoot(std::string(QUARVYN_BINARY_DIR) + "/content");
  SoundRegistration::install();
  auto& managers = AppManager::managers();
  auto player = managers.create<Player>();  // made before the library in the start order
  // No library was registered when the player was made, so the player has to find this one later,
  // when it plays.
  managers.set<SoundManager>(makeLibrary<EmbeddedSoundManager>());
  playlists_["battle_sounds"] = {{"name", "battle_sounds"},
                                 {"tracks",
                                  {{{"code", "victory"}, {"url", "/data/music/battle/victory.mp3"}},
                                   {{"code", "hearth"}, {"url", "/data/music/menu/menu_hearth.mp3"}}}}};
  player->setup(5, false);
  player->play("battle_sounds", "victory");
  // Started within play itself, with no loop step and no request, because the track is in the
  // package.
  ASSERT_EQ(output_->starts().size(), 1u);
  EXPECT_TRUE(http_->requested().empty());

  // A track the package does not hold is downloaded first.
  host("/data/music/menu/menu_hearth.mp3", 1000);
  player->play("battle_sounds", "hearth");
  EXPECT_EQ(http_->requested(), std::vector<std::string>{contentUrl("/data/music/menu/menu_hearth.mp3")});
  loop().advance(1ms);
  // Two starts in all: victory at once, hearth only after its download arrived on the loop.
  EXPECT_EQ(output_->starts().size(), 2u);
}

}  // namespace
}  // namespace qv::test
