#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/sound/RecordedSounds.h"
#include "assets/sound/SoundAssets.h"
#include "game/BattleFixture.h"
#include "hud/HudBattleListeners.h"
#include "hud/HudRegistration.h"

namespace qv::test {

// A running battle with the battle HUD's real registrations and a sound library holding the
// battle's effects, so a test can see which sounds start and stop.
class HudBattleTest : public BattleTest {
 protected:
  HudBattleTest() {
    Json texts = battleTexts();
    texts["game_table_turn_msg_text_rage"] = "Rage %s";
    texts["game_table_turn_msg_text_calmness"] = "Calmness %s";
    context().setTextSource(std::make_shared<JsonTexts>(texts));
    TextSource::setCurrent(std::make_shared<JsonTexts>(texts));
    HudRegistration::install();
    AppManager::managers().create<HudBattleListeners>();
  }

  // The effects started since the last look, by path.
  std::vector<std::string> played() { return recorded_.started(); }

  // A battle step as the battle manager raises it.
  void raise(const char* type, Params params = {}) {
    GameEvent event(type, std::move(params));
    manager->dispatchEvent(event);
  }

 private:
  RecordedSounds recorded_{{{SoundAssets::CLOCK_TICKING, 20000},
                            {SoundAssets::HEAL, 300},
                            {SoundAssets::CLICK, 300},
                            {*SoundAssets::injure("male_orc_warrior"), 300}}};

 public:
  std::shared_ptr<SoundManager>& sounds = recorded_.manager;
};

}  // namespace qv::test
