/*
 * Adapts a battle deck to the interface a table pile uses, forwarding calls down and the deck's
 * events back up. Without a deck it acts as an empty, unlocked pile that refuses draws.
 */
#include "threeD/table/objects/GameDeckSource.h"

#include "game/deck/Deck.h"
#include "game/deck/DeckEvent.h"

namespace qv {

GameDeckSource::GameDeckSource(std::shared_ptr<Deck> deck) : deck_(std::move(deck)) {}

GameDeckSource::~GameDeckSource() = default;

int GameDeckSource::deckSize() const {
  return deck_ ? deck_->deckSize() : 0;
}

bool GameDeckSource::locked() const {
  return deck_ && deck_->locked();
}

bool GameDeckSource::highlighted() const {
  return deck_ && deck_->highlighted();
}

bool GameDeckSource::drawCard() {
  return deck_ && deck_->drawCard();
}

void GameDeckSource::pushCard(const std::shared_ptr<Card>& card) {
  if (deck_) deck_->pushCard(card);
}

void GameDeckSource::throwFirstCard() {
  if (deck_) deck_->throwCard();
}

void GameDeckSource::listen(Listeners listeners) {
  // Dropping the old subscriptions first keeps one set at a time, and makes a call with empty
  // listeners a plain unsubscribe.
  subscriptions_.clear();
  if (!deck_) return;
  // Empty functions are not subscribed, because calling an empty std::function throws.
  if (listeners.cardReady)
    subscriptions_.push_back(
        deck_->on(DeckEvent::ON_CARD_READY, [fn = listeners.cardReady](DeckEvent& e) { fn(e.card); }));
  if (listeners.lockChange)
    subscriptions_.push_back(
        deck_->on(DeckEvent::ON_LOCK_CHANGE, [fn = listeners.lockChange](DeckEvent&) { fn(); }));
  if (listeners.highlightChange)
    subscriptions_.push_back(
        deck_->on(DeckEvent::ON_HIGHLIGHT_CHANGE, [fn = listeners.highlightChange](DeckEvent&) { fn(); }));
}

}  // namespace qv
