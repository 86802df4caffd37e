/*
 * Keeps a pile's badge equal to the size of the game deck behind it. configure() finds that deck
 * and subscribes to its events, and each one recounts and goes through the base's setValue().
 * Without a game deck the 3D pile's own size is counted instead, at render.
 */
#include "hud/badges/DeckNumber.h"

#include "core/app/AppManager.h"
#include "game/board/DeckNames.h"
#include "game/deck/Deck.h"
#include "game/deck/DeckEvent.h"
#include "game/manager/GameManager.h"
#include "threeD/table/objects/Deck3D.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<DeckNumber> DeckNumber::create(const Config& config) {
  return qv::make<DeckNumber>(config);
}

std::shared_ptr<Deck> DeckNumber::gameDeckOf(const std::string& pileName) {
  auto manager = AppManager::managers().get<GameManager>();
  if (!manager) return nullptr;
  const auto& decks = manager->decks();
  // A name that does not parse is taken as Random, which falls to the default and gives no deck.
  switch (DeckNames::parse(pileName).value_or(DeckId::Random)) {
    case DeckId::HeroCollector:
      return decks.heroCollectorDeck;
    case DeckId::HeroPlay:
      return decks.heroPlayedDeck;
    case DeckId::OpponentPlay:
      return decks.opponentPlayedDeck;
    default:
      return nullptr;
  }
}

void DeckNumber::configure(const Config& given) {
  Config config = given;
  config.target.reset();
  config.value = 0;
  CardNumber::configure(config);
  flyOnChange_ = false;
  deck_ = config.deck;
  gameDeck_ = config.gameDeck;
  if (!gameDeck_ && deck_) gameDeck_ = gameDeckOf(deck_->name());
  // Has to follow the deck lookup, since count() prefers the game deck. A deck of 30 with no
  // maximum given starts as 30/30.
  if (max_ <= 0) max_ = count();
  if (!gameDeck_) return;
  std::weak_ptr<DeckNumber> weak = selfAs<DeckNumber>();
  auto recount = [weak](DeckEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->recount();
  };
  ready_ = gameDeck_->on(DeckEvent::ON_CARD_READY, recount);
  pushed_ = gameDeck_->on(DeckEvent::ON_CARD_PUSH, recount);
}

int DeckNumber::count() const {
  if (gameDeck_) return gameDeck_->deckSize();
  return deck_ ? deck_->deckSize() : 0;
}

void DeckNumber::recount() {
  setValue(count());
}

void DeckNumber::render() {
  CardNumber::render();
  // Counted afresh, so cards moved between creation and the first render are included.
  recount();
}

void DeckNumber::teardown() {
  ready_ = {};
  pushed_ = {};
  deck_.reset();
  gameDeck_.reset();
  CardNumber::teardown();
}

}  // namespace qv
