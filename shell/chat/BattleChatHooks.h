#pragma once

namespace qv {

// Fills the battle HUD's chat link with the run's chat model: the bottom bar's whisper line hears
// the private and group messages and confirms them displayed.
class BattleChatHooks {
 public:
  BattleChatHooks() = delete;
  static void install();
};

}  // namespace qv
