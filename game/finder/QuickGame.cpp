#include "game/finder/QuickGame.h"

#include "game/finder/GameFinderEvent.h"

namespace qv {

namespace {
void announce(GameFinder& finder, EventType<GameFinderEvent> type, const Json& data) {
  GameFinderEvent event(type, Params{{"data", data}});
  finder.dispatchEvent(event);
}
}  // namespace

QuickGame::QuickGame(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader)
    : GameFinder(std::move(manager), std::move(loader)) {
  groupChatName = "@lobby";
}

void QuickGame::gameAvailable(const Json& data) {
  announce(*this, GameFinderEvent::ON_QUICK_GAME_AVAILABLE, data);
}

void QuickGame::gameAvailableExpire(const Json& data) {
  announce(*this, GameFinderEvent::ON_QUICK_GAME_AVAILABLE_EXPIRE, data);
}

void QuickGame::expandSearch(const Json& data) {
  announce(*this, GameFinderEvent::ON_QUICK_GAME_EXPAND_SEARCH, data);
}

void QuickGame::stoppedByServer() {
  searching = false;
  stopped = true;
  GameFinderEvent event(GameFinderEvent::ON_STOP_QUICK_GAME_SEARCH);
  dispatchEvent(event);
}

}  // namespace qv
