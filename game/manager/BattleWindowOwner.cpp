/*
 * Looks up the registered window owner; when there is none, it reports the window's name and
 * returns null, which callers must check.
 */
#include "game/manager/BattleWindowOwner.h"

#include "core/app/AppManager.h"
#include "platform/log/FailureBoundary.h"

namespace qv {

std::shared_ptr<BattleWindowOwner> BattleWindowOwner::find(std::string_view window) {
  auto owner = AppManager::managers().get<BattleWindowOwner>();
  if (!owner) FailureBoundary::report("battle view " + std::string(window), "no layer opens it");
  return owner;
}

}  // namespace qv
