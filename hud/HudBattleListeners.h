#pragma once

#include <memory>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/lifetime/LifetimeToken.h"

namespace qv {

class GameManager;

// The battle HUD's answers to the battle manager's view events, made with the run's manager: the
// turn banner shown, hidden and placed, and the close-ups, combo hints and collision display
// closed when a turn's step or the battle's end says so.
class HudBattleListeners {
 public:
  explicit HudBattleListeners(const std::shared_ptr<GameManager>& manager);
  ~HudBattleListeners();
  HudBattleListeners(const HudBattleListeners&) = delete;
  HudBattleListeners& operator=(const HudBattleListeners&) = delete;

 private:
  LifetimeToken lifetime_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace qv
