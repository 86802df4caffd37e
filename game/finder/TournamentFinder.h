#pragma once

#include <memory>
#include <string>

#include "game/finder/GameFinder.h"

namespace qv {

class GameLoader;
class GameManager;

// The tournament finder: what the sign-out resets of it.
class TournamentFinder : public GameFinder {
 public:
  TournamentFinder(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader);

  // Forgets the search: found, stopped and searching, the hero, the opponent and the match.
  void reset();

  bool found = false;
  bool stopped = false;
  bool searching = false;
  int heroId = 0;
  int opponentUserId = 0;
  int tournamentMatchId = 0;

 private:
  std::weak_ptr<GameManager> manager_;
  std::weak_ptr<GameLoader> loader_;
};

}  // namespace qv
