#pragma once

#include <memory>

#include "game/finder/GameFinder.h"

namespace qv {

class GameLoader;
class GameManager;

// The quick-game finder, kept by the application for the whole run. The server's availability and
// search notices reach it through the play service and are announced on the finder; the search
// itself joins it with the play pages.
class QuickGame : public GameFinder {
 public:
  QuickGame(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader);

  void gameAvailable(const Json& data);
  // A waiting ranked game suits one of the player's heroes, or the hero of that id.
  bool gameAvailable() const { return !availableLevels_.empty(); }
  bool gameAvailableFor(int heroId) const;
  // Starts a search for the battle manager's hero, unless one runs.
  void startQuickGameSearch();
  // The player's stop (or the other side left): the search ends and the play page opens.
  void stopQuickGameSearch(bool playerLeft = false, const Params& returnParams = {});
  std::optional<std::string> pageName() const override;
  void gameFound(const Json& data) override;
  bool opponentLoaded = false;
  void gameAvailableExpire(const Json& data);
  void expandSearch(const Json& data);
  // The other side ended the search.
  void stoppedByServer();
  // Lives for the whole run: being replaced as the current finder does not end it.
  void destroy() override {}

 protected:
  void onCountdownComplete() override;

 private:
  Json availableLevels_ = Json::object();
  Json availableOffsets_ = Json::object();
};

}  // namespace qv
