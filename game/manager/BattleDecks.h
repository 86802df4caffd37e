#pragma once

#include <memory>
#include <vector>

#include "platform/event/Subscription.h"

namespace qv {

class Deck;
class HeroCard;
class RandomDeck;

// The decks and hero cards of one battle, with the local player's draw limit: the loader fills
// them, the table builds its piles on them, and the clean-up before the next battle lets them go
// (the result window and the collecting page still read them after the table has gone).
class BattleDecks {
 public:
  ~BattleDecks();

  std::shared_ptr<RandomDeck> randomDeck;
  std::shared_ptr<Deck> heroCollectorDeck;
  std::shared_ptr<Deck> heroPlayedDeck;
  std::shared_ptr<Deck> opponentPlayedDeck;
  int opponentCollectorDeckSize = 0;
  std::shared_ptr<HeroCard> heroCard;
  std::shared_ptr<HeroCard> opponentCard;
  int currentDrawLimit = 0;
  int drawCount = 0;
  bool forbidCollectorDeck = false;

  // The local draw phase starts: both own piles invite a draw (which unlocks them) and the count
  // starts again under the limit.
  void startDrawing(int limit);
  // From the table's ready report on, each draw from either own pile counts; the limit locks both.
  void countDraws();
  void lockDrawPiles();
  // The local draw phase ends: neither highlighted nor locked.
  void stopDrawing();
  // Lets go of the four decks (the hero cards stay until the next loader replaces them).
  void destroyDecks();

 private:
  std::vector<std::shared_ptr<Deck>> drawPiles() const;
  void drawn();

  std::vector<Subscription> drawListeners_;
};

}  // namespace qv
