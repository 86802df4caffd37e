#pragma once

#include <memory>
#include <string>

#include "platform/event/Event.h"
#include "platform/event/EventType.h"

namespace qv {

// Raised on the battle manager for what its views show beside the board: the turn banner, and the
// close-ups, combo hints and collision display that a turn's step or the battle's end closes.
class BattleViewEvent : public Event {
 public:
  // A turn's banner, with its header and text and the turn's rage and calmness.
  static constexpr EventType<BattleViewEvent> ON_TURN_MESSAGE{"onTurnMessage"};
  static constexpr EventType<BattleViewEvent> ON_TURN_MESSAGE_HIDDEN{"onTurnMessageHidden"};
  // The banner's horizontal place, as a percentage of the screen ("25%").
  static constexpr EventType<BattleViewEvent> ON_TURN_MESSAGE_PLACED{"onTurnMessagePlaced"};
  static constexpr EventType<BattleViewEvent> ON_CLOSEUPS_CLOSED{"onCloseupsClosed"};
  static constexpr EventType<BattleViewEvent> ON_COMBO_HINTS_CLOSED{"onComboHintsClosed"};
  static constexpr EventType<BattleViewEvent> ON_COLLISION_DISPLAY_CLOSED{"onCollisionDisplayClosed"};

  explicit BattleViewEvent(std::string type) : Event(std::move(type), false, false) {}

  std::unique_ptr<Event> clone() const override { return std::make_unique<BattleViewEvent>(*this); }
  std::string toString() const override;

  std::string header;
  std::string text;
  int rage = 0;
  int calmness = 0;
  std::string position;
};

}  // namespace qv
