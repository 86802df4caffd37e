/*
 * Draws like a plain deck, but asks for more cards first when few are left.
 */
#include "game/deck/RandomDeck.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "game/service/Play.h"

namespace qv {

bool RandomDeck::drawCard() {
  if (cardsHeld() < kRefillBelow) requestRefill();
  return Deck::drawCard();
}

void RandomDeck::requestRefill() {
  // Held weakly, so a reply that comes after the deck is gone is dropped.
  std::weak_ptr<Deck> self = weak_from_this();
  Play::call(kRefillCall, Json(), [self](const Json& cards) {
    auto deck = self.lock();
    if (!deck || !cards.is_array()) return;
    deck->fillDeck(cards);
    if (auto library = AppManager::managers().get<ImageLibrary>()) library->loadMoreItems(cards);
  });
}

}  // namespace qv
