#pragma once

#include <memory>

#include "game/finder/ServerOpponentFinder.h"

namespace qv {

// The tutorial battle's finder: the battle runs in tutorial mode. A player fresh from registration
// without a hero goes on to make one, and from there to the single-play page.
class TutorialFinder : public ServerOpponentFinder {
 public:
  TutorialFinder();
  TutorialFinder(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader);

  void find(const Params& options = {}) override;
  void gameFound(const Json& data) override;

 private:
  void chooseReturnPage();
};

}  // namespace qv
