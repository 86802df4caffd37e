/*
 * Hands the application two factories, for the sound library and the music player, and two
 * start-up hooks that look these objects up when run and do nothing if they are absent.
 */
#include "assets/sound/SoundRegistration.h"

#include "assets/sound/EmbeddedSoundManager.h"
#include "assets/sound/Player.h"
#include "assets/sound/SoundAssets.h"
#include "core/app/AppManager.h"

namespace qv {

void SoundRegistration::install() {
  auto& managers = AppManager::managers();
  managers.define<SoundManager>(ManagerRegistry::Role::SoundManager, [] {
    // Declared as the base type so the lambda's deduced return type is the SoundManager pointer
    // this role is defined for.
    std::shared_ptr<SoundManager> library = EmbeddedSoundManager::create();
    library->listenForActivation(AppManager::instance());
    return library;
  });
  managers.define<Player>(ManagerRegistry::Role::MusicPlayer, [] {
    auto player = Player::create();
    player->listenForActivation(AppManager::instance());
    return player;
  });
  auto& screens = AppManager::instance().startUpScreens();
  screens.loadInterfaceSounds = [] {
    if (auto library = SoundManager::current()) library->loadMore(SoundAssets::all());
  };
  screens.applyUserAudio = [](const Json& user) {
    // Reads a setting that may arrive as number, string or boolean: 7.9 and "7" both give 7, true
    // gives 1. A missing key, null or non-numeric text gives 0, so an absent volume means silence,
    // not the default.
    auto whole = [&user](const char* key) {
      const Json& value = user.value(key, Json());
      if (value.is_number()) return static_cast<int>(value.get<double>());
      if (value.is_string()) return std::atoi(value.get<std::string>().c_str());
      if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
      return 0;
    };
    // One flag mutes both effects and music.
    bool muteAll = whole("mute_all") != 0;
    if (auto library = SoundManager::current())
      library->setup(whole("sound_volume"), whole("mute_notfications") != 0, muteAll);
    if (auto player = AppManager::managers().get<Player>()) player->setup(whole("music_volume"), muteAll);
  };
}

}  // namespace qv
