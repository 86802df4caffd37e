#include "game/manager/GameManager.h"

#include "core/net/Connection.h"
#include "core/net/ServerLink.h"
#include "core/records/DataMapper.h"
#include "game/finder/GameFinder.h"
#include "game/records/Hero.h"

namespace qv {

std::shared_ptr<GameManager> GameManager::create() {
  return std::shared_ptr<GameManager>(new GameManager());
}

void GameManager::init() {
  initialised_ = true;
}

void GameManager::reset() {
  hero.reset();
  opponent.reset();
}

void GameManager::reportReadyTable() {
  ++readyTableReports_;
  if (auto connection = ServerLink::connection())
    connection->say({{"type", "play"}, {"command", kDoneInitialLoading}, {"data", Json::object()}});
}

}  // namespace qv
