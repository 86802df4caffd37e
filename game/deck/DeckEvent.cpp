/*
 * Builds and copies the event of a deck; a clone points to the same card object, since only the
 * pointer is copied.
 */
#include "game/deck/DeckEvent.h"

namespace qv {

DeckEvent::DeckEvent(std::string type, std::shared_ptr<Card> card, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), card(std::move(card)) {}

std::unique_ptr<Event> DeckEvent::clone() const {
  return std::make_unique<DeckEvent>(type(), card, bubbles(), cancelable());
}

std::string DeckEvent::toString() const {
  return describe("DeckEvent", std::string("card=") + (card ? "set" : "none"));
}

}  // namespace qv
