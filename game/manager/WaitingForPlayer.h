#pragma once

#include <functional>
#include <memory>

#include "platform/event/Subscription.h"
#include "platform/lifetime/LifetimeToken.h"

namespace qv {

class ProgressWindow;
class Timer;

// The waiting-for-player window and the wait timer that opens it: 3 s after the timer starts,
// unless something stops it first, a wait box with a countdown of 120 one-second steps opens;
// when the countdown runs out the battle is given up. At most one window is open, and none opens
// while denied (after the end of a battle, until the next clean-up).
class WaitingForPlayer {
 public:
  static constexpr double kWaitMs = 3000;
  static constexpr int kCountdownSteps = 120;
  static constexpr const char* kHeading = "game_manager_waiting_for_player";

  explicit WaitingForPlayer(std::function<void()> countdownOver);
  ~WaitingForPlayer();
  WaitingForPlayer(const WaitingForPlayer&) = delete;
  WaitingForPlayer& operator=(const WaitingForPlayer&) = delete;

  // A full wait from the start.
  void startTimer();
  // Stopped and set back, so the next start waits the full time again.
  void resetTimer();
  bool timerRunning() const;

  // Opens the window unless one is open or opening is denied.
  void open();
  // Closes and forgets an open window, and resets the timer.
  void close();
  bool windowOpen() const { return window_ != nullptr; }
  const std::shared_ptr<ProgressWindow>& window() const { return window_; }

  void setDenied(bool denied) { denied_ = denied; }
  bool denied() const { return denied_; }

 private:
  std::function<void()> countdownOver_;
  std::unique_ptr<Timer> timer_;
  Subscription timerDone_;
  std::shared_ptr<ProgressWindow> window_;
  bool denied_ = false;
  LifetimeToken lifetime_;
};

}  // namespace qv
