#pragma once

#include <memory>

#include "platform/event/EventDispatcher.h"

namespace qv {

// The gamble cool-down notifier of the run: asks the server for the current hero's remaining
// time on every hero choice ("gamble.syncTime") and announces six fresh hours after a gamble.
// It keeps no count itself; the hourglass that listens does.
class GambleManager : public EventDispatcher, public std::enable_shared_from_this<GambleManager> {
 public:
  static constexpr int kCoolDownSeconds = 3600 * 6;

  void selectHero();
  void gamblePlayed();
};

}  // namespace qv
