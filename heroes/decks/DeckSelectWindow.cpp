/*
 * Wraps a horizontally scrolled list in an alert box and turns each row of the server's answer
 * into a deck button. When the list reports it is filled, the active deck is lit and the box is
 * laid out again; a deck tap or an edit control then ends in close. Handlers hold the window
 * weakly, because the list and its buttons belong to it and strong references would form a cycle.
 */
#include "heroes/decks/DeckSelectWindow.h"

#include "core/section/BaseSection.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "core/store/RpcStore.h"
#include "game/records/Hero.h"
#include "heroes/decks/CollectorDeckButton.h"
#include "heroes/decks/CollectorDeckChoice.h"
#include "ui/component/Make.h"
#include "ui/data/ListPanel.h"
#include "ui/data/ListPanelEvent.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<DeckSelectWindow> DeckSelectWindow::create(const Config& config) {
  return make<DeckSelectWindow>(config);
}

std::shared_ptr<DeckSelectWindow> DeckSelectWindow::open(const Config& config) {
  auto window = create(config);
  window->doLayout();
  return window;
}

DeckSelectWindow::~DeckSelectWindow() = default;

void DeckSelectWindow::configure(const Config& config) {
  Config own = config;
  own.boxWidth = kBoxWidth;
  own.height = kInitialHeight;
  own.header = ClipUtil::languageText("hero_select_deck_window");
  own.noButtons = !config.editable;
  if (config.editable) own.buttonLabels.ok = ClipUtil::languageText("hero_select_deck_window_create");

  RpcStore::Config store;
  store.rpc = "hero.getHeroCollectorDecks";
  // Without a hero the request still goes out, with heroId 0.
  store.params = {{"heroId", config.hero ? config.hero->id : 0}};
  std::weak_ptr<DeckSelectWindow> weak = selfAs<DeckSelectWindow>();
  ListPanel::Config listConfig;
  listConfig.store = std::make_shared<RpcStore>(store);
  listConfig.horizontal = true;
  listConfig.marginInside = 10;
  listConfig.items.itemConstructor = [weak](const Params& row) -> std::shared_ptr<Component> {
    auto self = weak.lock();
    // Once the window is gone, a late row gets no component.
    return self ? self->makeDeckButton(row.toJson()) : nullptr;
  };
  list_ = ListPanel::create(listConfig);
  ScrollableLayout::Config scroll;
  scroll.horizontal = true;
  // One row of decks and the scroller under it: the box grows no further.
  scroll.height = kRowHeight;
  scroll.item = list_;
  own.item = ScrollableLayout::create(scroll);
  ResizeableAlertWindow::configure(own);

  hero_ = config.hero;
  // makeDeckButton copies editable_ into each button, so rows have to be built after this line to
  // get their edit controls.
  editable_ = config.editable;
  deckEdit_ = config.deckEdit;
  filled_ = list_->on(ListPanelEvent::ON_FILL_LIST, [weak](ListPanelEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->listLoaded();
  });
}

// removeable stays at its default of false, so these buttons offer rename and edit but no removal.
std::shared_ptr<Component> DeckSelectWindow::makeDeckButton(const Json& row) {
  std::weak_ptr<DeckSelectWindow> weak = selfAs<DeckSelectWindow>();
  CollectorDeckButton::Config config;
  config.deckData = row;
  config.editable = editable_;
  config.deckEvents.editDeck = [weak](CollectorDeckButton& button) {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    // The handler runs while the box is still open. It may lead to another page and close the box
    // on the way, hence the closed() test afterwards.
    if (self->deckEdit_) self->deckEdit_(button);
    if (!self->closed()) self->close();
  };
  auto button = CollectorDeckButton::create(config);
  // The button stores this handler, so a shared pointer to itself in it would keep the button
  // alive for good.
  std::weak_ptr<CollectorDeckButton> tapped = button;
  button->click(Callback([weak, tapped] {
    auto self = weak.lock();
    auto deck = tapped.lock();
    if (self && deck && !self->destroyed()) self->deckChosen(*deck);
  }));
  return button;
}

std::vector<std::shared_ptr<CollectorDeckButton>> DeckSelectWindow::deckButtons() const {
  std::vector<std::shared_ptr<CollectorDeckButton>> buttons;
  // Gives an empty result before the list has a layout and after teardown has dropped the list.
  if (!list_ || !list_->listLayout()) return buttons;
  for (const auto& item : list_->listLayout()->items())
    if (auto button = std::dynamic_pointer_cast<CollectorDeckButton>(item)) buttons.push_back(button);
  return buttons;
}

void DeckSelectWindow::listLoaded() {
  if (hero_) CollectorDeckChoice::light(deckButtons(), *hero_);
  doLayout();
}

// No relight is passed because the box closes at once and leaves no buttons to correct; a refusal
// still restores the hero's deck and warns. choose comes before close because it reads hero_ and
// the list, which teardown drops.
void DeckSelectWindow::deckChosen(CollectorDeckButton& button) {
  CollectorDeckChoice::choose(hero_, button, deckButtons(), {});
  if (!closed()) close();
}

// Decks are made and removed on the hero profile's deck tab; until that page is there, OK edits
// the active deck, returning to the page shown now.
void DeckSelectWindow::onOk() {
  if (closed()) return;
  if (editable_ && hero_) {
    if (LobbyPages::exists(PageNames::kHeroProfile)) {
      SectionManager::moveToPage(PageNames::kHeroProfile, Params{{"hero", hero_}, {"tab", "deck"}});
    } else {
      // Without a section or a shown page, backPage is an empty string.
      auto section = SectionManager::section();
      auto shown = section ? section->page() : nullptr;
      SectionManager::moveToPage(
          PageNames::kOrganizeHeroCollectorDeck,
          Params{{"hero", hero_}, {"backPage", shown ? shown->name() : std::string()}});
    }
  }
  // The base handling comes after the page change, which still needs hero_.
  ResizeableAlertWindow::onOk();
}

void DeckSelectWindow::teardown() {
  filled_.cancel();
  hero_.reset();
  deckEdit_ = nullptr;
  list_.reset();
  ResizeableAlertWindow::teardown();
}

}  // namespace qv
