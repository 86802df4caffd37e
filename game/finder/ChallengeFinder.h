#pragma once

#include <memory>
#include <string>

#include "game/finder/GameFinder.h"

namespace qv {

class AlertWindow;
class Hero;

// A challenge between two players: the challenger sends it, both sides pick a hero and declare
// themselves ready, the server finds the game, and after the countdown a level gap above 4 asks
// the player first; then the game is asked for.
class ChallengeFinder : public GameFinder {
 public:
  static constexpr int kLevelGapToConfirm = 4;

  struct Config {
    int opponentUserId = 0;
    std::string opponentUserName;
    bool initiating = false;  // the challenger's side
  };
  explicit ChallengeFinder(Config config);
  ChallengeFinder(Config config, std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader);

  void find(const Params& params = {}) override;
  void ready(const Hero& hero);
  // The other side's hero changed; taken only when the push names this opponent (or nobody).
  void opponentHeroChange(const Json& hero, int userId = 0);
  void stop() override;
  void cancelChallengeAndReturn();
  // The challenged player is busy: the challenge is withdrawn and the player is back on the play
  // page. Only the challenger's search before a game is found.
  void playerBusy();
  void gameFound(const Json& data) override;
  void gameCanceled(const Json& data) override;
  void destroy() override;

  const std::shared_ptr<AlertWindow>& confirmWindow() const { return confirmWindow_; }

  int opponentUserId = 0;
  std::string opponentUserName;
  bool initiating = false;
  std::shared_ptr<Hero> opponent;

 protected:
  void onCountdownComplete() override;

 private:
  void confirm();

  std::shared_ptr<AlertWindow> confirmWindow_;
};

}  // namespace qv
