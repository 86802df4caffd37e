#include "game/finder/QuickGame.h"

#include <cstdlib>

#include "game/finder/GameFinderEvent.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/service/Play.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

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
  availableLevels_ = data.is_object() && data.contains("levels") && data["levels"].is_object()
                         ? data["levels"]
                         : Json::object();
  availableOffsets_ = data.is_object() && data.contains("offsets") && data["offsets"].is_object()
                          ? data["offsets"]
                          : Json::object();
  announce(*this, GameFinderEvent::ON_QUICK_GAME_AVAILABLE, data);
}

void QuickGame::gameAvailableExpire(const Json& data) {
  availableLevels_ = Json::object();
  announce(*this, GameFinderEvent::ON_QUICK_GAME_AVAILABLE_EXPIRE, data);
}

void QuickGame::expandSearch(const Json& data) {
  announce(*this, GameFinderEvent::ON_QUICK_GAME_EXPAND_SEARCH, data);
}

bool QuickGame::gameAvailableFor(int heroId) const {
  auto manager = gameManager();
  auto hero = manager ? manager->getHeroById(heroId) : nullptr;
  if (!hero) return false;
  for (auto it = availableLevels_.begin(); it != availableLevels_.end(); ++it) {
    const int level = std::atoi(it.key().c_str());
    const int offset = availableOffsets_.value(it.key(), 0);
    if (std::abs(level - hero->level) <= offset) return true;
  }
  return false;
}

void QuickGame::startQuickGameSearch() {
  if (searching) return;
  found = false;
  opponentLoaded = false;
  stopped = false;
  auto manager = gameManager();
  const int heroId = manager && manager->hero() ? manager->hero()->id : 0;
  GameFinder::find();
  Play::command("startQuickGameSearch", {{"heroId", heroId}});
  GameFinderEvent event(GameFinderEvent::ON_START_QUICK_GAME_SEARCH);
  dispatchEvent(event);
}

void QuickGame::stopQuickGameSearch(bool playerLeft, const Params& returnParams) {
  const bool wasSearching = searching;
  GameFinder::stop();
  if (wasSearching) {
    if (playerLeft)
      MsgManager::warn(ClipUtil::languageText("ranking_game_player_left"));
    else
      Play::command("stopQuickGameSearch");
    stopCountdown();
  }
  GameFinderEvent event(GameFinderEvent::ON_STOP_QUICK_GAME_SEARCH);
  dispatchEvent(event);
  returnToPlayPage(returnParams);
}

std::optional<std::string> QuickGame::pageName() const {
  if (searching) return std::string("QuickGamePage");
  return std::nullopt;
}

void QuickGame::gameFound(const Json& data) {
  if (stopped) return;
  GameFinder::gameFound(data);
  // Still searching until the countdown ends: the play entry leads back to the search.
  searching = true;
  auto manager = gameManager();
  opponentLoaded = true;
  std::shared_ptr<Hero> opponent = manager ? manager->opponent() : nullptr;
  GameFinderEvent loaded(GameFinderEvent::ON_QUICK_GAME_OPPONENT_LOADED, Params{{"hero", opponent}});
  dispatchEvent(loaded);
  readyToLoad();
  startCountdown();
}

void QuickGame::onCountdownComplete() {
  searching = false;
  Play::command("createRankingGame");
}

void QuickGame::stoppedByServer() {
  searching = false;
  stopped = true;
  GameFinderEvent event(GameFinderEvent::ON_STOP_QUICK_GAME_SEARCH);
  dispatchEvent(event);
}

}  // namespace qv
