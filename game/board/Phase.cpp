/*
 * Translates phases to and from their names through one table.
 */
#include "game/board/Phase.h"

namespace qv {

namespace {
// Indexed by the enum's value, with the empty text at 0 for None; parsePhase walks the five real
// phases, so an empty name yields no phase.
constexpr std::array<std::string_view, 6> kNames = {"", "draw", "equip", "attack", "defense", "dismiss"};
}

const std::array<Phase, 5>& allPhases() {
  static constexpr std::array<Phase, 5> phases = {Phase::Draw, Phase::Equip, Phase::Attack, Phase::Defense,
                                                  Phase::Dismiss};
  return phases;
}

std::string_view phaseName(Phase phase) {
  return kNames[static_cast<std::size_t>(phase)];
}

std::optional<Phase> parsePhase(std::string_view name) {
  for (Phase phase : allPhases())
    if (phaseName(phase) == name) return phase;
  return std::nullopt;
}

}  // namespace qv
