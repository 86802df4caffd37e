#pragma once

#include <memory>

#include "game/finder/GameFinder.h"

namespace qv {

class GameLoader;
class GameManager;

// The quick-game finder. It keeps the battle manager and the pre-battle loader it was made with;
// the search itself joins it with the play pages.
class QuickGame : public GameFinder {
 public:
  QuickGame(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader);

 private:
  std::weak_ptr<GameManager> manager_;
  std::weak_ptr<GameLoader> loader_;
};

}  // namespace qv
