#include "game/manager/BattleViews.h"

#include "platform/log/FailureBoundary.h"

namespace qv {

BattleViews& BattleViews::hooks() {
  static BattleViews views;
  return views;
}

void BattleViews::reportMissing(std::string_view window) {
  FailureBoundary::report("battle view " + std::string(window), "no layer opens it");
}

}  // namespace qv
