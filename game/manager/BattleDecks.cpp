/*
 * Counts the local player's draws from the random and collector decks and locks both once the
 * limit is reached. startDrawing resets the count, the listeners set up by countDraws raise it,
 * and stopDrawing clears highlight and lock. Either pile may be absent.
 */
#include "game/manager/BattleDecks.h"

#include "game/deck/DeckEvent.h"
#include "game/deck/RandomDeck.h"

namespace qv {

BattleDecks::~BattleDecks() = default;

std::vector<std::shared_ptr<Deck>> BattleDecks::drawPiles() const {
  std::vector<std::shared_ptr<Deck>> piles;
  if (randomDeck) piles.push_back(randomDeck);
  if (heroCollectorDeck) piles.push_back(heroCollectorDeck);
  return piles;
}

void BattleDecks::startDrawing(int limit) {
  for (const auto& pile : drawPiles()) pile->setHighlighted(true);
  drawCount = 0;
  currentDrawLimit = limit;
}

void BattleDecks::countDraws() {
  // Old subscriptions go first, or a repeated call would count each draw twice.
  drawListeners_.clear();
  for (const auto& pile : drawPiles())
    drawListeners_.push_back(pile->on(DeckEvent::ON_DRAW_CARD, [this](DeckEvent&) { drawn(); }));
}

void BattleDecks::drawn() {
  ++drawCount;
  // Both piles share one count: with a limit of 2, one draw from each locks both.
  if (drawCount == currentDrawLimit) lockDrawPiles();
}

void BattleDecks::lockDrawPiles() {
  for (const auto& pile : drawPiles()) pile->setLocked(true);
}

void BattleDecks::stopDrawing() {
  for (const auto& pile : drawPiles()) {
    pile->setHighlighted(false);
    pile->setLocked(false);
  }
}

void BattleDecks::destroyDecks() {
  // Draw listeners are dropped before the decks they listen to are destroyed.
  drawListeners_.clear();
  for (const auto& deck :
       {std::shared_ptr<Deck>(randomDeck), heroCollectorDeck, heroPlayedDeck, opponentPlayedDeck})
    if (deck) deck->destroy();
  randomDeck.reset();
  heroCollectorDeck.reset();
  heroPlayedDeck.reset();
  opponentPlayedDeck.reset();
}

}  // namespace qv
