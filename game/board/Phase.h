#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace qv {

// The five phases of a turn, in the order the phase icon numbers them. `None` is no phase: before
// the first one, between battles, and a phase name the client does not know (it ends the phase
// that was open and moves no cards).
enum class Phase { None, Draw, Equip, Attack, Defense, Dismiss };

// The five real phases, in order.
const std::array<Phase, 5>& allPhases();
// The wire name ("draw" ...); empty for `None`.
std::string_view phaseName(Phase phase);
// The phase of a wire name; none for a name that is not a phase.
std::optional<Phase> parsePhase(std::string_view name);
// Attack and defense are both played from the hand.
constexpr bool isPlayPhase(Phase phase) {
  return phase == Phase::Attack || phase == Phase::Defense;
}

inline bool operator==(Phase phase, std::string_view name) {
  return phaseName(phase) == name;
}
// A phase in a text reads as its name.
inline std::string operator+(std::string text, Phase phase) {
  return text.append(phaseName(phase));
}
inline std::ostream& operator<<(std::ostream& out, Phase phase) {
  return out << '"' << phaseName(phase) << '"';
}

}  // namespace qv
