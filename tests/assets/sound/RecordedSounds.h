#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "platform/sound/AudioMixer.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundFixtures.h"
#include "platform/sound/VirtualOutput.h"

namespace qv::test {

// The application's sound manager over a recording output, its library a short tone for each
// named sound, so a test sees which of them start.
class RecordedSounds {
 public:
  // Each path with the length of its tone in milliseconds.
  explicit RecordedSounds(const std::vector<std::pair<std::string, double>>& tones) {
    auto output = std::make_unique<VirtualOutput>();
    output_ = output.get();
    AudioMixer::resetForTesting(std::move(output));
    SoundManager::resetForTesting();
    manager = SoundManager::create();
    AppManager::managers().set<SoundManager>(manager);
    for (const auto& [path, ms] : tones) library_[path] = tone(ms);
    manager->fill(library_);
  }
  ~RecordedSounds() { SoundManager::resetForTesting(); }
  RecordedSounds(const RecordedSounds&) = delete;
  RecordedSounds& operator=(const RecordedSounds&) = delete;

  // The sounds started since the last look, by path, leaving out the one named.
  std::vector<std::string> started(const std::string& leftOut = {}) {
    std::vector<std::string> paths;
    const auto& starts = output_->starts();
    for (std::size_t i = seen_; i < starts.size(); ++i)
      for (const auto& [path, sound] : library_)
        if (sound->pcm() == starts[i].pcm && path != leftOut) paths.push_back(path);
    seen_ = starts.size();
    return paths;
  }

  std::shared_ptr<SoundManager> manager;

 private:
  VirtualOutput* output_ = nullptr;
  std::map<std::string, std::shared_ptr<Sound>> library_;
  std::size_t seen_ = 0;
};

}  // namespace qv::test
