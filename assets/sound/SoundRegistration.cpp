#include "assets/sound/SoundRegistration.h"

#include "assets/sound/EmbeddedSoundManager.h"
#include "assets/sound/Player.h"
#include "core/app/AppManager.h"

namespace qv {

void SoundRegistration::install() {
  auto& managers = AppManager::managers();
  managers.soundManager.factory = [] {
    std::shared_ptr<SoundManager> library = EmbeddedSoundManager::create();
    library->listenForActivation(AppManager::instance());
    return library;
  };
  managers.musicPlayer.factory = [] {
    auto player = Player::create();
    player->listenForActivation(AppManager::instance());
    return player;
  };
}

}  // namespace qv
