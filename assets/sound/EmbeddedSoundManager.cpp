#include "assets/sound/EmbeddedSoundManager.h"

#include "assets/sound/SoundResources.h"
#include "platform/sound/Sound.h"

namespace qv {

std::shared_ptr<EmbeddedSoundManager> EmbeddedSoundManager::create(Config config) {
  auto library = std::shared_ptr<EmbeddedSoundManager>(new EmbeddedSoundManager(std::move(config)));
  library->attachLoader();
  return library;
}

void EmbeddedSoundManager::getSound(const std::string& path, SoundCallback callback) {
  // A packaged file that cannot be read falls back to the download.
  if (auto packaged = SoundResources::create(path)) {
    if (callback) callback(std::move(packaged));
    return;
  }
  SoundManager::getSound(path, std::move(callback));
}

}  // namespace qv
