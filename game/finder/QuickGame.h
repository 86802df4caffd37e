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
  void gameAvailableExpire(const Json& data);
  void expandSearch(const Json& data);
  // The other side ended the search.
  void stoppedByServer();
  // Lives for the whole run: being replaced as the current finder does not end it.
  void destroy() override {}
};

}  // namespace qv
