#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/finder/GameFinder.h"

namespace qv {

class GameLoader;
class GameManager;
class Window;

// The tournament finder, kept by the application for the whole run (reset at sign-out). The
// server's match call opens the call window; the tournament game page starts the search; a found
// game counts down and asks for the tournament game. Disqualifications end the search.
class TournamentFinder : public GameFinder {
 public:
  TournamentFinder(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader);

  // The server calls the player to a match: its ids replace any earlier call's.
  void promptRequest(const Json& data);
  void disqualified(const Json& data);
  void disqualifiedOponent(const Json& data);
  bool matchAvailable() const { return tournamentMatchId > 0; }
  const std::shared_ptr<Window>& requestWindow() const { return requestWindow_; }

  void find(const Params& params = {}) override;
  void stop() override;
  std::optional<std::string> pageName() const override;
  void gameFound(const Json& data) override;
  void gameCanceled(const Json& data) override;
  void gameDropped(const Json& data) override;
  // Forgets the search: found, stopped and searching, the hero, the opponent and the match.
  void reset();
  void destroy() override {}

  int heroId = 0;
  int opponentUserId = 0;
  int tournamentMatchId = 0;
  int levelCategoryId = 0;

 protected:
  void onCountdownComplete() override;

 private:
  Json matchData() const;
  void closeRequestWindow();
  void opponentGone();

  std::shared_ptr<Window> requestWindow_;
};

}  // namespace qv
