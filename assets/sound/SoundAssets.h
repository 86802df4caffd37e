#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qv {

// The content paths of the interface sounds, which every screen plays through SoundManager.
class SoundAssets {
 public:
  static constexpr const char* CLICK = "/data/sound/click.mp3";
  static constexpr const char* GOLD = "/data/sound/gold.mp3";
  static constexpr const char* EXPERIENCE = "/data/sound/experience.mp3";
  static constexpr const char* GONG = "/data/sound/gong.mp3";
  static constexpr const char* HORN = "/data/sound/horn.mp3";
  static constexpr const char* CLOCK_TICK = "/data/sound/clock_tick.mp3";
  static constexpr const char* CLOCK_TICKING = "/data/sound/clock_ticking.mp3";
  static constexpr const char* POPPING = "/data/sound/popping.mp3";
  static constexpr const char* BELL = "/data/sound/bell.mp3";
  static constexpr const char* DOUBLE_BELL = "/data/sound/double_bell.mp3";
  static constexpr const char* DECK = "/data/sound/deck.mp3";
  static constexpr const char* PLAY_CARD = "/data/sound/play_card.mp3";
  static constexpr const char* COMBO = "/data/sound/combo.mp3";
  static constexpr const char* HEAL = "/data/sound/heal.mp3";
  static constexpr const char* REWARD = "/data/sound/reward.mp3";
  static constexpr const char* MESSAGE = "/data/sound/message.mp3";
  static constexpr const char* RAGE = "/data/sound/rage.mp3";

  // The injury sound of a hero by its picture code; nothing for a code without one.
  static std::optional<std::string> injure(const std::string& characterCode);

  // Every interface sound once: the constants above in order, then the injury sounds.
  static const std::vector<std::string>& all();
};

}  // namespace qv
