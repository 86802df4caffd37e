/*
 * Maps hero picture codes to injury sounds and lists the interface sounds; both tables are built
 * on first use and then shared.
 */
#include "assets/sound/SoundAssets.h"

#include <map>

namespace qv {

namespace {
constexpr const char* kInjureOrc = "/data/sound/injure_orc.mp3";
constexpr const char* kInjureHuman = "/data/sound/injure_human.mp3";
constexpr const char* kInjureElf = "/data/sound/injure_elf.mp3";
}  // namespace

std::optional<std::string> SoundAssets::injure(const std::string& characterCode) {
  // Several codes may share one sound, as the two human heroes do.
  static const std::map<std::string, std::string> byCode = {
      {"male_orc_warrior", kInjureOrc},
      {"male_human_rouge", kInjureHuman},
      {"female_elf_keeper", kInjureElf},
      {"male_human_knight", kInjureHuman},
  };
  auto found = byCode.find(characterCode);
  if (found == byCode.end()) return std::nullopt;
  return found->second;
}

const std::vector<std::string>& SoundAssets::all() {
  // Kept by hand: a constant added to the class reaches the callers of all() only when it is
  // entered here too.
  static const std::vector<std::string> paths = {
      CLICK,   GOLD,    EXPERIENCE,  GONG,       HORN,         CLOCK_TICK, CLOCK_TICKING,
      POPPING, BELL,    DOUBLE_BELL, DECK,       PLAY_CARD,    COMBO,      HEAL,
      REWARD,  MESSAGE, RAGE,        kInjureOrc, kInjureHuman, kInjureElf,
  };
  return paths;
}

}  // namespace qv
