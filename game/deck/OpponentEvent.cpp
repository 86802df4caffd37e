/*
 * Carries an opponent's move as an event that can be cloned and described; the description leaves
 * out the cards.
 */
#include "game/deck/OpponentEvent.h"

namespace qv {

OpponentEvent::OpponentEvent(std::string type, OpponentMove move, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), OpponentMove(std::move(move)) {}

std::unique_ptr<Event> OpponentEvent::clone() const {
  // The cast picks out the move part of this event, which is copied; the clone shares the card
  // objects.
  return std::make_unique<OpponentEvent>(type(), static_cast<const OpponentMove&>(*this), bubbles(),
                                         cancelable());
}

std::string OpponentEvent::toString() const {
  return describe("OpponentEvent", "deck=" + std::string(DeckNames::name(deck)) +
                                       " fromZone=" + fromZone.wireName() + " toZone=" + toZone.wireName() +
                                       " phase=" + std::string(phaseName(phase)) +
                                       " turn=" + std::to_string(turn));
}

}  // namespace qv
