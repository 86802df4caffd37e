/*
 * Holds the one shared set of view hooks, created on first use.
 */
#include "game/manager/BattleViews.h"

namespace qv {

BattleViews& BattleViews::hooks() {
  static BattleViews views;
  return views;
}

}  // namespace qv
