#pragma once

#include <memory>
#include <string>

#include "game/board/DeckNames.h"
#include "game/board/Phase.h"
#include "game/board/ZoneId.h"
#include "platform/event/Event.h"
#include "platform/event/EventType.h"

namespace qv {

class Card;

// What an opponent's move names: the card (and for a swap the card sent back), the deck or zones
// as the server named them, and the turn and phase the move was made in.
struct OpponentMove {
  std::shared_ptr<Card> card;
  std::shared_ptr<Card> card2;
  DeckId deck = DeckId::Random;
  ZoneId fromZone;
  ZoneId toZone;
  Phase phase = Phase::None;
  int turn = 0;
};

// An opponent's move relayed by the server, raised on the battle manager.
class OpponentEvent : public Event, public OpponentMove {
 public:
  static constexpr EventType<OpponentEvent> ON_OPPONENT_DRAW_CARD{"onOpponentDrawCard"};
  static constexpr EventType<OpponentEvent> ON_OPPONENT_MOVE_CARD{"onOpponentMoveCard"};
  static constexpr EventType<OpponentEvent> ON_OPPONENT_SWAP_CARD{"onOpponentSwapCard"};

  OpponentEvent(std::string type, OpponentMove move, bool bubbles = false, bool cancelable = false);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;
};

}  // namespace qv
