#pragma once

#include <memory>
#include <string>

#include "game/finder/GameFinder.h"

namespace qv {

class GameLoader;
class GameManager;

// The tournament finder, kept by the application for the whole run: what the sign-out resets
// of it.
class TournamentFinder : public GameFinder {
 public:
  TournamentFinder(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader);

  // Forgets the search: found, stopped and searching, the hero, the opponent and the match.
  void reset();
  void destroy() override {}

  int heroId = 0;
  int opponentUserId = 0;
  int tournamentMatchId = 0;
};

}  // namespace qv
