/*
 * Builds the battle table and keeps its zones, piles and pooled cards until teardown. Manager
 * events go to the phase and opponent helpers, and key releases to the input helper; these look
 * zones and cards up here by id or wire name and give cards back through the release methods. A
 * table can be built without a manager: zones and piles then stand empty and no battle event is
 * listened to. Teardown runs once, in a fixed order, whether it starts from destroy(), dispose()
 * or the destructor.
 */
#include "threeD/table/TableScene.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/callbacks/CallLater.h"
#include "core/events/GameEvent.h"
#include "game/card/CardFaceCache.h"
#include "game/card/HeroCard.h"
#include "game/deck/Deck.h"
#include "game/deck/OpponentEvent.h"
#include "game/deck/RandomDeck.h"
#include "game/manager/EnvironmentData.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "threeD/objects/FlyNumber3D.h"
#include "threeD/render/RenderLayer.h"
#include "threeD/table/HandCardLabels.h"
#include "threeD/table/OpponentMoves.h"
#include "threeD/table/TableInput.h"
#include "threeD/table/TablePhases.h"
#include "threeD/table/TableRules.h"
#include "threeD/table/furniture/Background3D.h"
#include "threeD/table/furniture/Board.h"
#include "threeD/table/furniture/CardZone3D.h"
#include "threeD/table/furniture/FadeCover.h"
#include "threeD/table/objects/Deck3D.h"
#include "threeD/table/objects/GameDeckSource.h"
#include "threeD/table/objects/NumberBadge.h"

namespace qv {

TableScene::TableScene()
    : cardPool_([](const Params& config) { return Card3D::create(config); }),
      ghostPool_([](const Params& config) { return CardGhost3D::create(config); }) {}

// Building is a separate step after construction because build() calls shared_from_this(), which
// works only once a shared_ptr owns the scene.
std::shared_ptr<TableScene> TableScene::create(std::shared_ptr<GameManager> manager) {
  auto scene = std::shared_ptr<TableScene>(new TableScene());
  scene->manager_ = std::move(manager);
  scene->build();
  return scene;
}

TableScene::~TableScene() {
  dispose();
}

// The order matters: buildSide() hands the hero card to input_, everything built goes into
// boardLayer_, and the event handlers call phases_ and opponentMoves_, so all of these must exist
// first.
void TableScene::build() {
  input_ = std::make_unique<TableInput>(*this);
  phases_ = std::make_unique<TablePhases>(*this);
  opponentMoves_ = std::make_unique<OpponentMoves>(*this);
  boardLayer_ = RenderLayer::create();
  addLayer(boardLayer_);
  // The battle's environment pictures, preloaded by the loader; none leaves the default surfaces.
  const auto* environment = manager_ ? manager_->enviorment.get() : nullptr;
  Background3D::Config background;
  if (environment) background.background = environment->background;
  boardLayer_->add(Background3D::create(background));
  Board::Config board;
  board.name = "board";
  if (environment) {
    board.tableTexture = environment->table_texture;
    board.tableTextureSide = environment->table_texture_side;
  }
  boardLayer_->add(Board::create(board));
  auto cover = FadeCover::create();
  // fadeTable() finds the cover by this name; change both together, or the fade returns no
  // animation.
  cover->setName("fadeCover");
  boardLayer_->add(cover);
  buildDecks();
  buildSide(true);
  buildSide(false);
  handLabels_ = std::make_unique<HandCardLabels>(*this);
  listen();
  // The manager learns of the table last, when zones, piles and listeners are in place for
  // whatever it does in response.
  if (manager_) {
    manager_->reportInitializedTable(shared_from_this());
    manager_->createObjective();
  }
}

void TableScene::buildDecks() {
  BattleDecks* decks = manager_ ? &manager_->decks() : nullptr;
  // A missing deck becomes a null source, so the pile is still created, only without a deck behind
  // it.
  auto source = [](const std::shared_ptr<Deck>& deck) -> std::shared_ptr<DeckSource> {
    return deck ? std::make_shared<GameDeckSource>(deck) : nullptr;
  };
  for (const auto& spot : TableRules::deckSpots()) {
    Deck3D::Config config;
    config.name = std::string(DeckNames::name(spot.deck));
    config.x = spot.x;
    config.y = TableRules::kTableY;
    config.z = spot.z;
    config.rotationY = spot.rotationY;
    config.cardPool = &cardPool_;
    config.type = spot.type;
    if (decks) switch (spot.deck) {
        case DeckId::OpponentPlay:
          config.deck = source(decks->opponentPlayedDeck);
          break;
        case DeckId::HeroPlay:
          config.deck = source(decks->heroPlayedDeck);
          break;
        case DeckId::OpponentCollector:
          // The opponent's collector pile gets just a count, not a deck, while the other piles get
          // a source they can read.
          config.deckSize = decks->opponentCollectorDeckSize;
          break;
        case DeckId::HeroCollector:
          config.deck = source(decks->heroCollectorDeck);
          break;
        case DeckId::Random:
          config.deck = source(decks->randomDeck);
          break;
      }
    auto pile = Deck3D::create(config);
    decks_[spot.deck] = pile;
    boardLayer_->add(pile);
  }
  // The piles belong to the table and store this handler, so a strong pointer in it would form a
  // cycle and keep the table alive.
  std::weak_ptr<TableScene> weak = shared_from_this();
  auto draw = [weak](const std::shared_ptr<BaseObject>& clicked) {
    if (auto table = weak.lock())
      if (auto pile = std::dynamic_pointer_cast<Deck3D>(clicked)) table->input().onDrawCard(pile);
  };
  // The map is indexed without a check here and below, so deckSpots() must keep the Random,
  // HeroCollector and HeroPlay entries; a missing one would insert a null pile and crash on use.
  decks_[DeckId::Random]->click(draw);
  auto collector = decks_[DeckId::HeroCollector];
  const int maximum = manager_ && manager_->hero() ? manager_->hero()->deckSize : 0;
  collector->setDeckNumber(NumberBadge::make(
      {.target = collector, .value = collector->deckSize(), .maximum = maximum, .flyOnChange = false}));
  collector->click(draw);
  auto played = decks_[DeckId::HeroPlay];
  played->setDeckNumber(
      NumberBadge::make({.target = played, .value = played->deckSize(), .flyOnChange = false}));
}

void TableScene::buildSide(bool hero) {
  std::shared_ptr<Hero> side = manager_ ? (hero ? manager_->hero() : manager_->opponent()) : nullptr;
  std::shared_ptr<HeroCard> heroCard =
      manager_ ? (hero ? manager_->decks().heroCard : manager_->decks().opponentCard) : nullptr;
  // Only z changes sign for the opponent: the hand lies at z -3700 for the player and 3700 for the
  // opponent, both at x -1780.
  const int sign = hero ? 1 : -1;
  for (const auto& spot : TableRules::zoneSpots()) {
    const ZoneId id{hero ? Side::Hero : Side::Opponent, spot.kind};
    CardZone3D::Config config;
    config.code = std::string(ZoneId::code(spot.kind));
    config.name = id.wireName();
    config.x = spot.x;
    config.y = TableRules::kTableY;
    config.z = sign * spot.z;
    config.marginY = 2;
    // Special and wait zones keep -1, meaning no slot limit, and full() never reports them full.
    // The other kinds overwrite it with the side's current slot count, or 0 without a side.
    config.maxLength = -1;
    if (spot.kind == ZoneKind::Buff) {
      config.marginX = TableRules::buffMargin(side ? side->currentBuffSlots : 0);
      config.maxLength = side ? side->currentBuffSlots : 0;
    } else if (spot.kind == ZoneKind::Wait) {
      // No cards are waiting yet, so this starts at the widest wait margin, 675.
      config.marginX = TableRules::waitMargin(0);
    } else if (spot.kind == ZoneKind::Dismiss) {
      config.marginX = TableRules::dismissMargin(side ? side->currentDismissSlots : 0);
      config.maxLength = side ? side->currentDismissSlots : 0;
    } else if (spot.kind == ZoneKind::Play) {
      config.marginX = TableRules::playMargin(side ? side->currentPlaySlots : 0);
      config.maxLength = side ? side->currentPlaySlots : 0;
    } else if (spot.kind == ZoneKind::Hand) {
      config.marginX = TableRules::handMargin(side ? side->currentHandSlots : 0);
      config.maxLength = side ? side->currentHandSlots : 0;
    } else if (spot.kind == ZoneKind::Special) {
      config.marginY = 0;
      // The hero card goes into the config before the zone is created, so the special zone starts
      // out holding it.
      if (heroCard) {
        auto card = cardPool_.getItem({{"card", std::static_pointer_cast<Card>(heroCard)}, {"jump", true}});
        input_->addHeroCardBehaviour(card);
        config.items.push_back(card);
      }
    }
    auto zone = CardZone3D::create(config);
    zones_[id] = zone;
    boardLayer_->add(zone);
  }
}

// The handlers capture this as a raw pointer, so their entries in listeners_ must not outlive the
// scene's helpers; destroy() clears the list early for that reason.
void TableScene::listen() {
  if (manager_) {
    listeners_.push_back(manager_->on(GameEvent::ON_COLLIDE_CARDS, [this](GameEvent& e) {
      phases_->onCollideCards(e.params ? e.params->getJson("combos") : Json());
    }));
    listeners_.push_back(manager_->on(GameEvent::ON_COLLECT_CARDS, [this](GameEvent& e) {
      phases_->onCollectCards(e.params ? e.params->getJson("stats") : Json());
    }));
    listeners_.push_back(manager_->on(GameEvent::ON_PHASE_START, [this](GameEvent& e) {
      // A phase name that doesn't parse arrives as Phase::None instead of dropping the event.
      phases_->onPhaseStart(parsePhase(e.phase).value_or(Phase::None), e.yourTurn);
    }));
    listeners_.push_back(manager_->on(GameEvent::ON_PHASE_END, [this](GameEvent& e) {
      phases_->onPhaseEnd(parsePhase(e.phase).value_or(Phase::None), e.yourTurn);
    }));
    listeners_.push_back(manager_->on(GameEvent::ON_END_GAME, [this](GameEvent&) { phases_->onEndGame(); }));
    listeners_.push_back(manager_->on(OpponentEvent::ON_OPPONENT_DRAW_CARD,
                                      [this](OpponentEvent& e) { opponentMoves_->onOpponentDrawCard(e); }));
    listeners_.push_back(manager_->on(OpponentEvent::ON_OPPONENT_MOVE_CARD,
                                      [this](OpponentEvent& e) { opponentMoves_->onOpponentMoveCard(e); }));
    listeners_.push_back(manager_->on(OpponentEvent::ON_OPPONENT_SWAP_CARD,
                                      [this](OpponentEvent& e) { opponentMoves_->onOpponentSwapCard(e); }));
  }
  // Keys are listened to even without a manager, but only if the app has a stage.
  if (auto stage = AppManager::stage())
    listeners_.push_back(
        stage->on(KeyboardEvent::kKeyUp, [this](KeyboardEvent& e) { input_->onCardKey(e); }));
}

void TableScene::render() {
  // A repeated call does nothing, so the opening fade is scheduled only once.
  if (destroyed() || rendered()) return;
  BaseScene::render();
  std::weak_ptr<TableScene> weak = shared_from_this();
  // Kept in a member so that destroy() can cancel the pending call; the weak pointer and the
  // destroyed() test cover a table that is gone by the next frame.
  firstFrame_ = CallLater::create();
  firstFrame_->onNextFrame([weak] {
    if (auto table = weak.lock(); table && !table->destroyed()) {
      table->fade(false);
      table->adjustZoom();
    }
  });
}

void TableScene::ready() {
  if (!destroyed() && manager_) manager_->reportReadyTable();
}

// Returns the cover's animation so a caller can follow the fade; it is null when the table is
// destroyed or no cover is found.
std::shared_ptr<Animation> TableScene::fadeTable(bool out) {
  if (destroyed()) return nullptr;
  resumeRendering();
  std::shared_ptr<Animation> coverFade;
  if (auto cover = std::dynamic_pointer_cast<FadeCover>(RenderLayer::getItem("fadeCover")))
    coverFade = cover->fade(out);
  // The base class must be named here: a plain fade(out) would come back to fadeTable() and
  // recurse without end.
  BaseScene::fade(out);
  cardPool_.call([out](Card3D& card) { card.onViewFade(out); });
  return coverFade;
}

void TableScene::fade(bool out) {
  fadeTable(out);
}

void TableScene::syncTable(const Json& snapshot) {
  if (!destroyed()) opponentMoves_->syncTable(snapshot);
}

// Uses find() rather than indexing, so asking for an unknown zone gives null and adds no empty
// entry.
std::shared_ptr<CardZone3D> TableScene::zone(ZoneId id) const {
  auto found = zones_.find(id);
  return found == zones_.end() ? nullptr : found->second;
}

std::shared_ptr<Deck3D> TableScene::deck(DeckId id) const {
  auto found = decks_.find(id);
  return found == decks_.end() ? nullptr : found->second;
}

// Items that are not cards are skipped, so an index in this list need not match the item's index
// in the zone.
std::vector<std::shared_ptr<Card3D>> TableScene::cards(ZoneId id) const {
  std::vector<std::shared_ptr<Card3D>> list;
  if (auto z = zone(id))
    for (const auto& item : z->items())
      if (auto card = std::dynamic_pointer_cast<Card3D>(item)) list.push_back(card);
  return list;
}

// Zone items are looked up by name, and a card's name is its uid; an item of another type under
// that name gives null.
std::shared_ptr<Card3D> TableScene::cardIn(ZoneId id, const std::string& uid) const {
  auto z = zone(id);
  return z ? std::dynamic_pointer_cast<Card3D>(z->getByName(uid)) : nullptr;
}

// Looks only at the last slot: with three slots, the zone is full when index 2 holds a card. This
// relies on cards filling a zone from the front, with anything else behind them. A zone with zero
// slots answers false, so callers that treat "no slot" as full must test for it themselves.
bool TableScene::full(ZoneId id) const {
  auto z = zone(id);
  if (!z || z->maxLength() <= 0) return false;
  return std::dynamic_pointer_cast<Card3D>(z->getByIndex(z->maxLength() - 1)) != nullptr;
}

// The overloads taking names parse first and then use the id versions; an unknown name gives null,
// an empty list or false.
std::shared_ptr<CardZone3D> TableScene::zone(std::string_view name) const {
  auto id = ZoneId::parse(name);
  return id ? zone(*id) : nullptr;
}

std::shared_ptr<Deck3D> TableScene::deck(std::string_view name) const {
  auto id = DeckNames::parse(name);
  return id ? deck(*id) : nullptr;
}

std::vector<std::shared_ptr<Card3D>> TableScene::cards(std::string_view zoneName) const {
  auto id = ZoneId::parse(zoneName);
  return id ? cards(*id) : std::vector<std::shared_ptr<Card3D>>();
}

std::shared_ptr<Card3D> TableScene::cardIn(std::string_view zoneName, const std::string& uid) const {
  auto id = ZoneId::parse(zoneName);
  return id ? cardIn(*id, uid) : nullptr;
}

bool TableScene::full(std::string_view zoneName) const {
  auto id = ZoneId::parse(zoneName);
  return id && full(*id);
}

// The card must leave its zone and layer before it goes back to the pool, since the pool may hand
// the same object out again and it would then still hang in its old place.
void TableScene::releaseCard(const std::shared_ptr<Card3D>& card) {
  if (!card) return;
  if (auto z = card->parent()) z->remove(card);
  if (auto layer = card->layer(); layer && layer->contains(*card)) layer->remove(card);
  card->setLayer(nullptr);
  cardPool_.freeItem(card);
}

void TableScene::releaseGhost(const std::shared_ptr<CardGhost3D>& ghost) {
  if (!ghost) return;
  if (auto z = ghost->parent()) z->remove(ghost, true);
  if (auto layer = ghost->layer(); layer && layer->contains(*ghost)) layer->remove(ghost);
  ghost->setLayer(nullptr);
  ghostPool_.freeItem(ghost);
}

void TableScene::dispose() {
  destroy();
}

// Does nothing on a second call, so the destructor can follow an explicit destroy().
void TableScene::destroy() {
  if (destroyed()) return;
  // Holds the table alive through removeTable(), which may drop the last other reference. When
  // called from the destructor the lock gives null, which is harmless.
  auto keep = weak_from_this().lock();
  // Ghosts go first, while the zones, layers and pools they are returned to still exist.
  if (phases_) phases_->destroyGhosts();
  if (firstFrame_) firstFrame_->destroy();
  if (handLabels_) handLabels_->dispose();
  listeners_.clear();
  if (manager_) {
    // The manager may already hold another table, so it is told to remove its table only if that
    // is this one. The cast gives both sides the same base type for the comparison.
    if (manager_->table().get() == static_cast<BattleTable*>(this)) manager_->removeTable();
    manager_.reset();
  }
  cardPool_.destroy();
  BaseScene::destroy();
  boardLayer_.reset();
  zones_.clear();
  decks_.clear();
  // The texture caches are emptied last, after the scene has let go of the layer, zones and piles
  // that drew with them.
  CardFaceCache::clearTextureCache();
  FlyNumber3D::clearTextureCache();
  if (auto library = AppManager::managers().get<ImageLibrary>()) library->clearTextureCache();
}

}  // namespace qv
