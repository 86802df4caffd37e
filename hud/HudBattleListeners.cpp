/*
 * Forwards the battle manager's view events to the HUD's turn banner and to the static closers of
 * the other displays. The subscriptions live as long as the object, and each handler first checks
 * a lifetime token, so an event that arrives once destruction has begun does nothing. Without a
 * manager nothing is subscribed.
 */
#include "hud/HudBattleListeners.h"

#include <functional>

#include "game/manager/BattleViewEvent.h"
#include "game/manager/GameManager.h"
#include "hud/closeup/CardCloseup.h"
#include "hud/combo/ComboHelperButton.h"
#include "hud/turn/TurnMessage.h"
#include "threeD/collision/CardCollision.h"

namespace qv {

HudBattleListeners::HudBattleListeners(const std::shared_ptr<GameManager>& manager) {
  if (!manager) return;
  auto listen = [&](EventType<BattleViewEvent> type, std::function<void(BattleViewEvent&)> fn) {
    subscriptions_.push_back(
        manager->on(type, [watch = lifetime_.watch(), fn = std::move(fn)](BattleViewEvent& e) {
          if (watch) fn(e);
        }));
  };
  listen(BattleViewEvent::ON_TURN_MESSAGE, [](BattleViewEvent& e) {
    TurnMessage::instance()->setMessage(e.header, e.text, e.rage, e.calmness);
    TurnMessage::instance()->render();
  });
  listen(BattleViewEvent::ON_TURN_MESSAGE_HIDDEN, [](BattleViewEvent&) { TurnMessage::instance()->hide(); });
  listen(BattleViewEvent::ON_TURN_MESSAGE_PLACED,
         [](BattleViewEvent& e) { TurnMessage::instance()->positionHorizontaly(e.position); });
  listen(BattleViewEvent::ON_CLOSEUPS_CLOSED, [](BattleViewEvent&) { CardCloseup::closeAll(); });
  listen(BattleViewEvent::ON_COMBO_HINTS_CLOSED, [](BattleViewEvent&) { ComboHelperButton::closeAll(); });
  listen(BattleViewEvent::ON_COLLISION_DISPLAY_CLOSED, [](BattleViewEvent&) { CardCollision::close(); });
}

HudBattleListeners::~HudBattleListeners() {
  // Ended by hand because members are destroyed in reverse order: the subscriptions would
  // otherwise be released while the token still counted as alive.
  lifetime_.end();
}

}  // namespace qv
