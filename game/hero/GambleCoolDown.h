#pragma once

#include <functional>
#include <map>

#include "platform/event/Subscription.h"

namespace qv {

// The current hero's gamble cool-down as the market announces it (after each server sync and
// each gamble), for the views below the market that show it: the lobby's hourglass.
class GambleCoolDown {
 public:
  using Listener = std::function<void(int remainSeconds)>;

  GambleCoolDown() = delete;

  static Subscription listen(Listener listener) {
    const int key = ++nextKey();
    listeners()[key] = std::move(listener);
    return Subscription([key] { listeners().erase(key); });
  }
  static void announce(int remainSeconds) {
    auto copy = listeners();  // a listener may leave while it is told
    for (auto& [key, listener] : copy)
      if (listener) listener(remainSeconds);
  }

 private:
  static std::map<int, Listener>& listeners() {
    static std::map<int, Listener> held;
    return held;
  }
  static int& nextKey() {
    static int key = 0;
    return key;
  }
};

}  // namespace qv
