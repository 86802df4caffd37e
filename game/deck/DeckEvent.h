#pragma once

#include <memory>

#include "platform/event/Event.h"
#include "platform/event/EventType.h"
#include "platform/value/Json.h"

namespace qv {

class Card;

// What a deck announces on itself: draws, the drawn card, lock and highlight changes, and pushes.
class DeckEvent : public Event {
 public:
  static constexpr EventType<DeckEvent> ON_DRAW_CARD{"onDrawCard"};
  static constexpr EventType<DeckEvent> ON_CARD_READY{"onCardReady"};
  static constexpr EventType<DeckEvent> ON_LOCK_CHANGE{"onDeckLockChange"};
  static constexpr EventType<DeckEvent> ON_HIGHLIGHT_CHANGE{"onDeckHighlightChange"};
  static constexpr EventType<DeckEvent> ON_CARD_PUSH{"onCardPush"};

  explicit DeckEvent(std::string type, std::shared_ptr<Card> card = nullptr, bool bubbles = false,
                     bool cancelable = false);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

  std::shared_ptr<Card> card;
};

}  // namespace qv
