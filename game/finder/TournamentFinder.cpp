#include "game/finder/TournamentFinder.h"

namespace qv {

TournamentFinder::TournamentFinder(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader)
    : GameFinder(std::move(manager), std::move(loader)) {
  groupChatName = "@tournament";
}

void TournamentFinder::reset() {
  found = stopped = searching = false;
  heroId = opponentUserId = tournamentMatchId = 0;
}

}  // namespace qv
