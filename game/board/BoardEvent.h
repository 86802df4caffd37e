#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/board/Side.h"
#include "game/board/ZoneId.h"
#include "platform/event/Event.h"
#include "platform/event/EventType.h"

namespace qv {

class Card;

// One change of the board: which card, from where to where (no zone: a pile), and for a swap the
// card sent back; for an energy change the side and its energy now.
struct BoardChange {
  std::shared_ptr<Card> card;
  std::shared_ptr<Card> card2;
  std::optional<ZoneId> from;
  std::optional<ZoneId> to;
  Side side = Side::Hero;
  int energy = 0;
  int maxEnergy = 0;
};

// Raised on the battle manager once the board has changed, one event per change.
class BoardEvent : public Event, public BoardChange {
 public:
  // A card came from a pile into a zone.
  static constexpr EventType<BoardEvent> ON_CARD_DRAWN{"onBoardCardDrawn"};
  // A card went from one zone to another.
  static constexpr EventType<BoardEvent> ON_CARD_MOVED{"onBoardCardMoved"};
  // Two cards changed zones with each other.
  static constexpr EventType<BoardEvent> ON_CARDS_SWAPPED{"onBoardCardsSwapped"};
  // A card left the board for a pile.
  static constexpr EventType<BoardEvent> ON_CARD_REMOVED{"onBoardCardRemoved"};
  // A side's energy left after the cards in its play zone.
  static constexpr EventType<BoardEvent> ON_ENERGY_CHANGED{"onBoardEnergyChanged"};

  BoardEvent(std::string type, BoardChange change);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;
};

}  // namespace qv
