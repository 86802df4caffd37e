#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/section/PageNames.h"
#include "game/finder/GameFinderEvent.h"
#include "platform/event/EventDispatcher.h"
#include "platform/value/Json.h"
#include "platform/value/Params.h"

namespace qv {

class GameLoader;
class GameManager;
class Timer;

// The strategy of one kind of game: how a game is sought, what a found, cancelled or dropped game
// does, the start countdown (4 ticks of 1 s announcing 3, 2, 1, 0), the result windows, the page to
// return to and the battle's chat group. At most one is current: the battle manager's finder.
class GameFinder : public EventDispatcher, public std::enable_shared_from_this<GameFinder> {
 public:
  GameFinder();
  GameFinder(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader);
  ~GameFinder() override;

  virtual void find(const Params& params = {});
  virtual void stop();
  virtual std::optional<std::string> pageName() const { return std::nullopt; }
  virtual void gameFound(const Json& data);
  virtual void gameNotFound(const Json& data);
  virtual void gameCanceled(const Json& data);
  virtual void gameDropped(const Json& data);
  virtual void readyToLoad();
  virtual void destroy();
  bool destroyed() const { return destroyed_; }

  bool searching = false;
  bool stopped = false;
  bool found = false;
  int countDownWait = 1;
  int countDownStart = 3;
  int countDownValue = 0;
  std::string returnToPageName = PageNames::kPlayPage;
  Params returnToPageParams;
  std::string groupChatName;
  std::string victoryWindowClass = "VictoryWindow";
  std::string defeatWindowClass = "DefeatWindow";

 protected:
  virtual void returnToPlayPage(const Params& params = {});
  virtual void startCountdown();
  virtual void stopCountdown();
  // Stops the countdown without announcing it.
  void stopCountdownQuietly();
  virtual void onCountDownTimerComplete();
  virtual void onCountdownComplete() {}

  std::shared_ptr<GameManager> gameManager() const { return gameManager_.lock(); }
  std::shared_ptr<GameLoader> loader() const { return loader_.lock(); }

 private:
  void countDownTick();
  void fireOnManager(EventType<GameFinderEvent> type, std::optional<Params> params = std::nullopt);

  std::weak_ptr<GameManager> gameManager_;
  std::weak_ptr<GameLoader> loader_;
  std::unique_ptr<Timer> countDownTimer_;
  std::vector<Subscription> timerListeners_;
  bool destroyed_ = false;
};

}  // namespace qv
