#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/finder/GameFinder.h"
#include "platform/loop/TimerHandle.h"

namespace qv {

class AlertWindow;
class Component;
class GameLoader;
class GameManager;
class Hero;

// The ranked quick-game finder, kept by the application for the whole run (being replaced as the
// current finder does not end it). It starts and stops the search, follows the server's search
// pushes, waits for the opponent's avatar before the battle may load, counts down and then asks
// for the ranked game. Between searches it tells the lobby whether a waiting game suits one of the
// player's heroes; 30 s of widened search without an opponent offer to stop searching.
class QuickGame : public GameFinder {
 public:
  static constexpr int kNoPlayersMs = 30'000;

  QuickGame(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader);
  ~QuickGame() override;

  std::optional<std::string> pageName() const override;
  // Nothing while a search runs.
  void startQuickGameSearch();
  void stopQuickGameSearch(bool playerLeft = false, const Params& returnParams = {});
  // The server ended the search: only a running search stops.
  void quickGameStop();
  void notifyGameAvailable(const Json& data) { checkAvailable(data); }
  void notifyGameAvailableExpire(const Json& data) { checkAvailable(data); }
  void quickGameExpandSearch(const Json& data);

  void gameFound(const Json& data) override;
  void gameCanceled(const Json& data) override;
  void gameDropped(const Json& data) override;
  void destroy() override {}

  bool noPlayersTimerRunning() const { return waitFormRankingTimer_.pending(); }
  const std::shared_ptr<AlertWindow>& noPlayersWindow() const { return waitForRankingMessage_; }

  bool isSearching = false;
  bool opponentLoaded = false;
  bool gameAvailable = false;
  Json gameAvailableInfo;
  std::map<int, std::shared_ptr<Hero>> gameAvailableHeroes;

 protected:
  void onCountdownComplete() override;

 private:
  void checkAvailable(const Json& data);
  void openNoPlayersWindow();
  static std::shared_ptr<Component> inviteButtonRow();
  void closeNoPlayersWindow();
  void opponentAvatarLoaded(const std::shared_ptr<Hero>& opponent);

  TimerHandle waitFormRankingTimer_;
  std::shared_ptr<AlertWindow> waitForRankingMessage_;
};

}  // namespace qv
