#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "game/BattleFixture.h"
#include "hud/HudRegistration.h"
#include "platform/sound/AudioMixer.h"
#include "platform/sound/Sound.h"
#include "platform/sound/SoundFixtures.h"
#include "platform/sound/VirtualOutput.h"

namespace qv::test {

// A running battle with the battle HUD's real registrations and a sound library holding the
// battle's effects, so a test can see which sounds start and stop.
class HudBattleTest : public BattleTest {
 protected:
  HudBattleTest() {
    auto output = std::make_unique<VirtualOutput>();
    output_ = output.get();
    AudioMixer::resetForTesting(std::move(output));
    SoundManager::resetForTesting();
    sounds = SoundManager::create();
    AppManager::managers().set<SoundManager>(sounds);
    for (const std::string path : {SoundAssets::CLOCK_TICKING, SoundAssets::HEAL, SoundAssets::CLICK})
      library_[path] = tone(path == SoundAssets::CLOCK_TICKING ? 20000 : 300);
    library_[*SoundAssets::injure("male_orc_warrior")] = tone(300);
    sounds->fill(library_);
    Json texts = battleTexts();
    texts["game_table_turn_msg_text_rage"] = "Rage %s";
    texts["game_table_turn_msg_text_calmness"] = "Calmness %s";
    context().setTextSource(std::make_shared<JsonTexts>(texts));
    TextSource::setCurrent(std::make_shared<JsonTexts>(texts));
    HudRegistration::install();
  }

  // The effects started since the last look, by path.
  std::vector<std::string> played() {
    std::vector<std::string> paths;
    const auto& starts = output_->starts();
    for (std::size_t i = seen_; i < starts.size(); ++i)
      for (const auto& [path, sound] : library_)
        if (sound->pcm() == starts[i].pcm) paths.push_back(path);
    seen_ = starts.size();
    return paths;
  }
  ~HudBattleTest() override { SoundManager::resetForTesting(); }

  // A battle step as the battle manager raises it.
  void raise(const char* type, Params params = {}) {
    GameEvent event(type, std::move(params));
    manager->dispatchEvent(event);
  }

  std::shared_ptr<SoundManager> sounds;

 private:
  VirtualOutput* output_ = nullptr;
  std::map<std::string, std::shared_ptr<Sound>> library_;
  std::size_t seen_ = 0;
};

}  // namespace qv::test
