/*
 * Builds the whole grid during configure: one button per row of decksData, then the purchase tile.
 * Taps go through CollectorDeckChoice, which changes the hero record and the lighting, while
 * creating and removing share one server call. After configure the grid does not add or drop
 * buttons itself; it passes the server's answer to its owner.
 */
#include "heroes/decks/HeroProfileDeckList.h"

#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "game/records/Hero.h"
#include "game/reference/HeroDeck.h"
#include "heroes/decks/AddCollectorDeckButton.h"
#include "heroes/decks/CollectorDeckButton.h"
#include "heroes/decks/CollectorDeckChoice.h"
#include "ui/component/Make.h"
#include "ui/messages/ProgressManager.h"

namespace qv {

std::shared_ptr<HeroProfileDeckList> HeroProfileDeckList::create(const Config& config) {
  return make<HeroProfileDeckList>(config);
}

HeroProfileDeckList::~HeroProfileDeckList() = default;

void HeroProfileDeckList::configure(const Config& config) {
  Config own = config;
  // Columns and spacing are left to MatrixLayout, whatever the caller's config says.
  own.columns = 0;
  own.autoColumns = true;
  own.autoSpacing = true;
  hero_ = config.hero;
  events_ = config.deckEvents;
  std::weak_ptr<HeroProfileDeckList> weak = selfAs<HeroProfileDeckList>();
  // Shared by the handlers below: gives the live list, or null once it is destroyed or freed, so
  // each handler needs a single test.
  auto self = [weak] {
    auto list = weak.lock();
    return list && !list->destroyed() ? list : nullptr;
  };
  // Anything but an array counts as no decks, which leaves just the purchase tile.
  const Json rows = config.decksData.is_array() ? config.decksData : Json::array();
  for (const auto& row : rows) {
    CollectorDeckButton::Config deck;
    deck.deckData = row;
    deck.editable = true;
    deck.removeable = true;
    deck.deckEvents.editDeck = [self](CollectorDeckButton& button) {
      if (auto list = self(); list && list->events_.deckEdit) list->events_.deckEdit(button);
    };
    // The button has already asked the player to confirm, so the request goes out directly.
    deck.deckEvents.removeDeck = [self](CollectorDeckButton& button) {
      if (auto list = self(); list && list->hero_ && button.deck())
        list->changeDecks("hero:removeDeck", {{"heroId", list->hero_->id}, {"deckId", button.deck()->id}});
    };
    deck.deckEvents.renameDeck = [self] {
      if (auto list = self(); list && list->events_.deckRename) list->events_.deckRename();
    };
    auto button = CollectorDeckButton::create(deck);
    std::weak_ptr<CollectorDeckButton> tapped = button;
    button->click(Callback([self, tapped] {
      auto list = self();
      if (auto deck = tapped.lock(); list && deck) list->onDeckClick(*deck);
    }));
    // Kept apart from own.items, which also receives the purchase tile, so lighting and
    // selectedDeck walk over decks alone.
    deckButtons_.push_back(button);
    own.items.push_back(button);
  }
  AddCollectorDeckButton::Config add;
  add.price = config.newDeckPrice;
  add.click = [self](const std::shared_ptr<Button>&) {
    if (auto list = self(); list && list->hero_)
      list->changeDecks("hero:createDeck", {{"heroId", list->hero_->id}});
  };
  addButton_ = AddCollectorDeckButton::create(add);
  own.items.push_back(addButton_);
  // The layout receives its items here, so all of them must be in own by now.
  MatrixLayout::configure(own);
  relight();
}

std::shared_ptr<CollectorDeckButton> HeroProfileDeckList::selectedDeck() const {
  for (const auto& button : deckButtons_)
    if (button->active()) return button;
  return nullptr;
}

void HeroProfileDeckList::relight() {
  if (hero_) CollectorDeckChoice::light(deckButtons_, *hero_);
}

void HeroProfileDeckList::onDeckClick(CollectorDeckButton& button) {
  std::weak_ptr<HeroProfileDeckList> weak = selfAs<HeroProfileDeckList>();
  // The grid stays on screen, so a refusal has to correct it. choose has put the previous id back
  // into the hero before this runs, so relight finds the earlier deck.
  CollectorDeckChoice::choose(hero_, button, deckButtons_, [weak] {
    if (auto list = weak.lock(); list && !list->destroyed()) list->relight();
  });
}

void HeroProfileDeckList::changeDecks(const std::string& action, const Json& params) {
  ProgressManager::start();
  std::weak_ptr<HeroProfileDeckList> weak = selfAs<HeroProfileDeckList>();
  Rpc::execute({.action = action,
                .params = params,
                .complete = [](RpcEvent&) { ProgressManager::finish(); },
                .success =
                    [weak](RpcEvent& event) {
                      // Runs for a created and a removed deck alike.
                      auto list = weak.lock();
                      if (list && !list->destroyed() && list->events_.deckPurchased)
                        list->events_.deckPurchased(event.data);
                    }});
}

void HeroProfileDeckList::teardown() {
  hero_.reset();
  events_ = {};
  deckButtons_.clear();
  addButton_.reset();
  MatrixLayout::teardown();
}

}  // namespace qv
