/*
 * Carries a board change as an event, with a copy for passing on and a text for reading.
 */
#include "game/board/BoardEvent.h"

#include "game/card/Card.h"

namespace qv {

BoardEvent::BoardEvent(std::string type, BoardChange change)
    : Event(std::move(type), false, false), BoardChange(std::move(change)) {}

// The cast picks out the change part alone; the copy points to the same Card objects as this
// event.
std::unique_ptr<Event> BoardEvent::clone() const {
  return std::make_unique<BoardEvent>(type(), static_cast<const BoardChange&>(*this));
}

std::string BoardEvent::toString() const {
  auto zone = [](const std::optional<ZoneId>& id) { return id ? id->wireName() : std::string("-"); };
  return describe("BoardEvent", "card=" + (card ? card->uid : std::string("-")) + " from=" + zone(from) +
                                    " to=" + zone(to) + " energy=" + std::to_string(energy));
}

}  // namespace qv
