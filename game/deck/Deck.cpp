/*
 * Keeps the pile in a vector whose front is the top card and announces its changes as events. A
 * draw runs from drawCard() through createCard() to cardReady(), each of which a derived deck can
 * replace.
 */
#include "game/deck/Deck.h"

#include "game/board/BoardBounds.h"
#include "game/card/Card.h"
#include "game/deck/DeckEvent.h"

namespace qv {

Deck::Deck(const Json& cardsData) {
  // During construction this runs Deck's own fillDeck(), not an override.
  if (cardsData.is_array()) fillDeck(cardsData);
}

Deck::~Deck() = default;

void Deck::setLocked(bool locked) {
  locked_ = locked;
  // The nested call announces the highlight change before the lock change. It cannot loop back,
  // since setHighlighted() calls setLocked() only when switching on.
  if (locked) setHighlighted(false);
  DeckEvent event(DeckEvent::ON_LOCK_CHANGE);
  dispatchEvent(event);
}

void Deck::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  if (highlighted) setLocked(false);
  DeckEvent event(DeckEvent::ON_HIGHLIGHT_CHANGE);
  dispatchEvent(event);
}

void Deck::fillDeck(const Json& cardsData) {
  if (!cardsData.is_array()) return;
  // Card records only, and no more than a pile holds: refills past it add nothing.
  for (const auto& row : cardsData) {
    if (cards_.size() >= static_cast<std::size_t>(bounds::kMaxPileCards)) break;
    if (row.is_object()) cards_.push_back(std::make_shared<Card>(row));
  }
}

bool Deck::drawCard() {
  if (locked_ || cards_.empty()) return false;
  DeckEvent event(DeckEvent::ON_DRAW_CARD);
  dispatchEvent(event);
  // The draw is announced while the card is still on the pile, so listeners see the size before
  // the draw.
  createCard();
  return true;
}

void Deck::createCard() {
  // A draw listener may have emptied or destroyed the pile meanwhile.
  if (cards_.empty()) return;
  // This copy keeps the card alive once the pile has let go of it.
  auto card = cards_.front();
  cards_.erase(cards_.begin());
  cardReady(card);
}

void Deck::cardReady(const std::shared_ptr<Card>& card) {
  DeckEvent event(DeckEvent::ON_CARD_READY, card);
  dispatchEvent(event);
}

void Deck::pushCard(const std::shared_ptr<Card>& card) {
  if (!card) return;
  cards_.push_back(card);
  DeckEvent event(DeckEvent::ON_CARD_PUSH, card);
  dispatchEvent(event);
}

void Deck::throwCard() {
  if (cards_.empty()) return;
  cards_.erase(cards_.begin());
}

void Deck::destroy() {
  cards_.clear();
}

std::vector<std::string> Deck::getArtUrls() const {
  std::vector<std::string> urls;
  for (const auto& card : cards_) urls.push_back(card->image);
  return urls;
}

std::vector<std::string> Deck::getCodes() const {
  std::vector<std::string> codes;
  for (const auto& card : cards_) codes.push_back(card->code);
  return codes;
}

}  // namespace qv
