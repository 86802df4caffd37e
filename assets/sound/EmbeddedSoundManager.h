#pragma once

#include "assets/sound/SoundManager.h"

namespace qv {

// The library of the packaged build: getSound answers at once with a packaged sound when the path
// is packaged. Only getSound looks there, so the interface sounds and the tracks loaded ahead
// of a battle are downloaded as in any build, while the music player's packaged tracks are not.
class EmbeddedSoundManager : public SoundManager {
 public:
  static std::shared_ptr<EmbeddedSoundManager> create(Config config = {});

  void getSound(const std::string& path, SoundCallback callback) override;

 private:
  using SoundManager::SoundManager;
};

}  // namespace qv
