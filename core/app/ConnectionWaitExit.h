#pragma once

#include <functional>
#include <memory>

#include "core/app/StartUpScreens.h"
#include "platform/event/Subscription.h"
#include "platform/loop/TimerHandle.h"

namespace qv {

class Connection;

// A way out while the server does not answer: once the link has been down (or not yet up) for a
// few seconds, the screens offer to leave the game or to pick another server over the
// "Connecting ..." box; the offer goes as soon as the link is back.
class ConnectionWaitExit {
 public:
  static constexpr int kOfferAfterMs = 5000;
  // In fixed English, like the other boxes of the start-up: no language may be loaded yet.
  static constexpr const char* kMessage =
      "The server does not answer. You may keep waiting, pick another server or leave the game.";

  ConnectionWaitExit(std::shared_ptr<Connection> connection, StartUpScreens& screens,
                     std::function<void()> pickServer);
  ~ConnectionWaitExit();
  ConnectionWaitExit(const ConnectionWaitExit&) = delete;
  ConnectionWaitExit& operator=(const ConnectionWaitExit&) = delete;

  bool offered() const { return static_cast<bool>(closeOffer_); }
  // A new attempt began (a server was picked): it is watched like a lost link.
  void watchAttempt();

 private:
  void linkLost();
  void linkBack();
  void offer();

  std::shared_ptr<Connection> connection_;
  StartUpScreens& screens_;
  std::function<void()> pickServer_;
  std::vector<Subscription> listeners_;
  TimerHandle wait_;
  StartUpScreens::Closer closeOffer_;
};

}  // namespace qv
