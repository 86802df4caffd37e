#pragma once

#include <optional>

#include "game/board/Phase.h"
#include "game/board/ZoneId.h"

namespace qv {

// Where the local player may move a card: a swipe toggles a card between the hand and the zone of
// the phase, the hero card between its special zone and the play zone. Pure; the table's geometry
// (which card a gesture hit) stays with the table.
class MoveRules {
 public:
  // The phases as the move rules group them.
  enum class Phase { Other, Play, Equip, Dismiss };
  // What the rules need to know of the card.
  struct MoveCard {
    ZoneId zone;  // where it lies
    bool buff = false;
    bool hero = false;
    bool playable = false;
    bool facedown = false;
  };

  // The rules' phase for the battle's phase while the player moves; Other otherwise.
  static Phase movePhase(qv::Phase phase, bool yourTurn);
  // The target zone, or none when the swipe changes nothing.
  static std::optional<ZoneId> swipeTarget(Phase phase, const MoveCard& card);
};

}  // namespace qv
