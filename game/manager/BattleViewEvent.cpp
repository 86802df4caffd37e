/*
 * Describes the event by its header and position alone.
 */
#include "game/manager/BattleViewEvent.h"

namespace qv {

std::string BattleViewEvent::toString() const {
  return describe("BattleViewEvent", "header=" + header + " position=" + position);
}

}  // namespace qv
