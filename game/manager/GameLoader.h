#pragma once

#include <memory>

#include "platform/event/Subscription.h"

namespace qv {

class GameManager;
class Timer;

// The pre-battle loader. Starting the loading starts the minimum splash time; the battle data and
// image loads join it with the game logic, so for now the battle section opens when that time is up.
class GameLoader : public std::enable_shared_from_this<GameLoader> {
 public:
  static constexpr double kMinimumSplashMs = 2000;

  explicit GameLoader(std::shared_ptr<GameManager> manager);
  ~GameLoader();

  // The two sides of a coming battle declare themselves ready, in either order: the finder once
  // the opponent is known (ready), the battle manager on the server's start (load). With both
  // the splash section opens.
  void ready();
  void load();
  bool playerReady() const { return playerReady_; }
  bool serverReady() const { return serverReady_; }

  void startGameLoading();
  bool loading() const { return loading_; }
  int loadingsStarted() const { return loadingsStarted_; }

 private:
  void splashTimeUp();
  void openSplashWhenBothReady();

  std::weak_ptr<GameManager> manager_;
  std::unique_ptr<Timer> splashTimer_;
  Subscription splashDone_;
  bool loading_ = false;
  bool playerReady_ = false;
  bool serverReady_ = false;
  int loadingsStarted_ = 0;
};

}  // namespace qv
