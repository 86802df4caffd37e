/*
 * Leads the table through the phases of a turn: a start dims the hand and lays ghost cards on free
 * slots, and an end clears them, passes the manager the uids it needs and, after dismiss, empties
 * the dismiss zones. A collision suspends rendering until its display calls back; then the manager
 * is told it may collect, and the stats push sorts the cards into their next zones. Reports are
 * read from the board, while the objects that move are the scene's, matched by uid. cardGhostList_
 * and ghostZone_ tie each start to the clearing that must follow.
 */
#include "threeD/table/TablePhases.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/app/AppManager.h"
#include "game/card/Card.h"
#include "game/card/HeroCard.h"
#include "game/deck/Deck.h"
#include "game/manager/BattleViews.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "threeD/table/OpponentMoves.h"
#include "threeD/table/TableInput.h"
#include "threeD/table/TableScene.h"
#include "threeD/table/furniture/CardGhostBlocked3D.h"
#include "threeD/table/furniture/CardZone3D.h"
#include "threeD/table/objects/Deck3D.h"
#include "ui/messages/MsgManager.h"

namespace qv {

namespace {
// Anything but an array gives an empty set and entries that are not strings are skipped, so a
// malformed list moves no cards.
std::set<std::string> uidSet(const Json& list) {
  std::set<std::string> set;
  if (list.is_array())
    for (const auto& uid : list)
      if (uid.is_string()) set.insert(uid.get<std::string>());
  return set;
}
}  // namespace

TablePhases::~TablePhases() = default;

// One failed move of collecting is reported and the others still run, so the table stays usable.
void TablePhases::guarded(const char* label, const std::function<void()>& move) {
  try {
    move();
  } catch (const std::exception& failure) {
    MsgManager::serverLog(label, MsgManager::Error::from(failure));
  }
}

using namespace zones;

namespace {
// The key of a zone's kind in the stats push and the phase reports.
std::string key(ZoneKind kind) {
  return std::string(ZoneId::code(kind));
}
}  // namespace

void TablePhases::onPhaseStart(Phase phase, bool yourTurn) {
  auto manager = table_.manager();
  if (!manager) return;
  // The opponent's turn only resets the dimming: no ghosts, no objective, and the hand is not
  // zoomed.
  if (!yourTurn) {
    dim(TableRules::Dimming::EnableAll);
    return;
  }
  // A lesson's finger points at the hand's cards where they rest: the hand stays unzoomed under it.
  if (phase != Phase::Draw && AppManager::settings().allowZoomHand && !manager->tutorialMode)
    table_.opponentMoves().zoomHand();
  manager->prepareObjective();
  const auto& board = manager->board();
  const auto& hero = manager->hero();
  if (!hero) return;
  if (isPlayPhase(phase)) {
    table_.opponentMoves().checkFormCombos();
    dim(TableRules::Dimming::Play);
    createGhostCards(kHeroPlay, hero->currentPlaySlots, hero->currentPlaySlots);
  } else if (phase == Phase::Equip) {
    table_.opponentMoves().checkFormCombos();
    dim(TableRules::Dimming::Equip);
    createGhostCards(kHeroBuff, hero->currentBuffSlots, hero->currentBuffSlots);
  } else if (phase == Phase::Draw) {
    dim(TableRules::Dimming::EnableAll);
    // The other phases pass the slot count as the cap too; here the cap is the draw limit, which
    // can differ from the number of hand slots.
    createGhostCards(kHeroHand, hero->currentHandSlots, manager->decks().currentDrawLimit);
    // A hand already full is reported now, since onDrawCard returns before its own notice when no
    // slot is free.
    if (board.full(kHeroHand)) manager->handIsFull();
    if (manager->decks().forbidCollectorDeck && manager->decks().heroCollectorDeck)
      manager->decks().heroCollectorDeck->setLocked(true);
  } else {
    dim(TableRules::Dimming::Dismiss);
    createGhostCards(kHeroDismiss, hero->currentDismissSlots, hero->currentDismissSlots);
  }
}

void TablePhases::onPhaseEnd(Phase phase, bool yourTurn) {
  auto manager = table_.manager();
  clearGhostCards();
  table_.opponentMoves().onComboHelperClick(nullptr);
  // The hand stays lifted between the player's own phases and comes down at dismiss or on the
  // opponent's turn.
  if ((phase == Phase::Dismiss || !yourTurn) && AppManager::settings().allowZoomHand)
    table_.opponentMoves().unZoomCard();
  if (manager) {
    if (isPlayPhase(phase)) BattleViews::call(BattleViews::hooks().closeComboHints);
    manager->proceedPhase(doneCards(phase), nullptr);
  }
  if (phase == Phase::Dismiss) {
    auto random = table_.deck(DeckId::Random);
    auto heroDismiss = table_.zone(kHeroDismiss), opponentDismiss = table_.zone(kOpponentDismiss);
    for (const auto& zone : {heroDismiss, opponentDismiss})
      if (zone) zone->holdAlign();
    for (const auto name : {kHeroDismiss, kOpponentDismiss})
      for (const auto& card : table_.cards(name)) {
        if (random)
          random->pushCard(card);
        else
          table_.releaseCard(card);
      }
    for (const auto& zone : {heroDismiss, opponentDismiss})
      if (zone) zone->align();
  }
  for (const auto name : {kHeroHand, kHeroPlay, kHeroBuff, kHeroDismiss})
    for (const auto& card : table_.cards(name)) card->hideHelper();
}

const BattleBoard& TablePhases::board() const {
  // Without a manager callers get an empty board instead of a null to test. It is static so that
  // the returned reference stays valid.
  static const BattleBoard none;
  auto manager = table_.manager();
  return manager ? manager->board() : none;
}

Json TablePhases::uids(ZoneId zoneId) const {
  Json list = Json::array();
  for (const auto& card : board().cards(zoneId)) list.push_back(card->uid);
  return list;
}

// Each phase reports its own set of zones, keyed by kind without the side: equip gives the hand
// and buff lists. Null means the manager does not allow the phase's action, or the phase has
// nothing to report.
Json TablePhases::doneCards(Phase phase) const {
  auto manager = table_.manager();
  if (!manager) return nullptr;
  auto list = [this](ZoneId zone) { return std::pair{key(zone.kind), uids(zone)}; };
  if (phase == Phase::Draw && manager->canDraw()) return Json::object({list(kHeroHand)});
  if (phase == Phase::Equip && manager->canEquip()) return Json::object({list(kHeroHand), list(kHeroBuff)});
  if (isPlayPhase(phase) && manager->canPlay())
    return Json::object({list(kHeroPlay), list(kHeroBuff), list(kHeroWait)});
  if (phase == Phase::Dismiss && manager->canDismiss()) return Json::object({list(kHeroDismiss)});
  return nullptr;
}

void TablePhases::createGhostCards(ZoneId zoneId, int slots, int cap) {
  auto zone = table_.zone(zoneId);
  if (!zone) return;
  // Remembered before the early return below, so clearGhostCards finds the zone for the blocked
  // card as well.
  ghostZone_ = zone;
  if (slots == 0) {
    if (!ghostCardBlock_) ghostCardBlock_ = CardGhostBlocked3D::create();
    cardGhostList_.push_back(ghostCardBlock_);
    zone->add(ghostCardBlock_, true);
    return;
  }
  // The board counts the cards; the zone's own length is where its placeholders begin.
  const int laidOut = zone->length();
  const int count = TableRules::ghostSlots(slots, static_cast<int>(board().cards(zoneId).size()), cap);
  Layout3D::Items ghosts;
  for (int i = 0; i < count; ++i)
    if (auto ghost = table_.ghostPool().getItem()) ghosts.push_back(ghost);
  for (const auto& ghost : ghosts) {
    cardGhostList_.push_back(ghost);
    zone->add(ghost, true);
  }
  // The length was taken before the ghosts went in, so with 2 cards and 3 ghosts the index is 2.
  // In the hand, onDrawCard compares it with the slots to see whether a draw still fits.
  zone->setOverrideIndex(laidOut);
}

void TablePhases::addGhostToZone(ZoneId zoneId) {
  auto zone = table_.zone(zoneId);
  if (!zone) return;
  const int index = zone->overrideIndex();
  // The override is lifted while placeholders are added and put back afterwards, also when the
  // pool gives no more. With a maximum of 4 and 3 items in the zone, one ghost is added.
  zone->setOverrideIndex(-1);
  for (int i = zone->length(); i < zone->maxLength(); ++i) {
    auto ghost = table_.ghostPool().getItem();
    if (!ghost) break;
    zone->add(ghost, true);
    if (std::find(cardGhostList_.begin(), cardGhostList_.end(), ghost) == cardGhostList_.end())
      cardGhostList_.push_back(ghost);
  }
  zone->setOverrideIndex(index);
}

void TablePhases::clearGhostCards() {
  auto zone = ghostZone_.lock();
  for (const auto& placed : cardGhostList_) {
    if (zone) zone->remove(placed, true);
    if (auto ghost = std::dynamic_pointer_cast<CardGhost3D>(placed)) table_.releaseGhost(ghost);
  }
  cardGhostList_.clear();
  if (zone) zone->setOverrideIndex(-1);
}

// Clearing comes first because it hands the ghosts back to the pool before the pool itself is
// destroyed.
void TablePhases::destroyGhosts() {
  clearGhostCards();
  ghostZone_.reset();
  table_.ghostPool().destroy();
  if (ghostCardBlock_) ghostCardBlock_->destroy();
  ghostCardBlock_.reset();
}

void TablePhases::dim(TableRules::Dimming rule) {
  const auto& board = this->board();
  auto manager = table_.manager();
  const auto& hero = manager ? manager->hero() : nullptr;
  const bool noDismissSlot = hero ? hero->currentDismissSlots == 0 : board.limit(kHeroDismiss) == 0;
  const TableRules::DimInput zones{.playFull = board.full(kHeroPlay),
                                   .dismissFull = board.full(kHeroDismiss) || noDismissSlot};
  auto special = table_.cards(kHeroSpecial);
  if (!special.empty() && !special.front()->facedown())
    special.front()->setDimmed(TableRules::heroCardDimmed(rule, zones));
  for (const auto& card : table_.cards(kHeroHand)) {
    const auto described = TableInput::describe(*card, kHeroHand);
    card->setDimmed(
        TableRules::handCardDimmed(rule, {.buff = described.buff, .playable = described.playable}, zones));
  }
}

void TablePhases::onCollideCards(const Json& combos) {
  CollisionCards cards;
  bool any = false;
  for (Side owner : {Side::Hero, Side::Opponent}) {
    auto& side = owner == Side::Hero ? cards.hero : cards.opponent;
    for (ZoneKind kind : {ZoneKind::Play, ZoneKind::Wait, ZoneKind::Buff})
      for (const auto& card : board().cards(ZoneId{owner, kind})) {
        any = true;
        // The board names the cards; their objects on the table give the points they fly from.
        auto object = table_.cardIn(ZoneId{owner, kind}, card->uid);
        // NaN marks a card with no object on the table, and it becomes nullopt below so the
        // display gets no false point.
        const Point at = object ? object->getUICenterProjection() : Point{NAN, NAN};
        side.push_back({card, std::isnan(at.x) ? std::nullopt : std::optional<Point>(at)});
      }
  }
  const auto& display = BattleViews::hooks().openCollisionDisplay;
  // With nothing to show, the manager must still hear that collecting can start, so the end is
  // called directly.
  if (!any || !display) {
    doneColiding();
    return;
  }
  // Rendering stops before the display opens: if the display called back at once, a later suspend
  // would undo the resume in doneColiding.
  table_.suspendRendering();
  std::weak_ptr<TableScene> weak = table_.weak_from_this();
  display(cards, combos, [weak] {
    if (auto live = weak.lock(); live && !live->destroyed()) live->phases().doneColiding();
  });
}

void TablePhases::doneColiding() {
  table_.resumeRendering();
  if (auto manager = table_.manager()) manager->readyForCollecting();
}

void TablePhases::onCollectCards(const Json& stats) {
  if (!stats.is_object()) return;
  for (Side side : {Side::Hero, Side::Opponent}) {
    const char* key = side == Side::Hero ? "hero" : "opponent";
    collectSide(side, stats.contains(key) ? stats[key] : Json::object());
  }
  // The numbers wait until both sides are sorted, so they are set on the cards in the zones where
  // these end up.
  for (Side side : {Side::Hero, Side::Opponent}) {
    const char* key = side == Side::Hero ? "hero" : "opponent";
    if (stats.contains(key) && stats[key].contains("durations")) showDurations(side, stats[key]["durations"]);
  }
}

// Moves a side's cards by the uid lists of the push: tohand from buff to hand, collect to the
// pile, then towait from play to wait. Slot counts and margins are brought up to date first. Each
// group runs under guarded, so a std::exception in one still lets the other groups and the closing
// align run.
void TablePhases::collectSide(Side owner, const Json& side) {
  const bool hero = owner == Side::Hero;
  auto manager = table_.manager();
  std::shared_ptr<Hero> record = manager ? (hero ? manager->hero() : manager->opponent()) : nullptr;
  auto zoneOf = [&](ZoneKind kind) { return table_.zone(ZoneId{owner, kind}); };
  auto play = zoneOf(ZoneKind::Play), wait = zoneOf(ZoneKind::Wait), buff = zoneOf(ZoneKind::Buff),
       hand = zoneOf(ZoneKind::Hand);
  auto special = zoneOf(ZoneKind::Special), dismiss = zoneOf(ZoneKind::Dismiss);
  if (!play || !wait || !buff || !hand || !special || !dismiss) return;
  const auto collect = uidSet(side.value("collect", Json::array()));
  const auto towait = uidSet(side.value("towait", Json::array()));
  const auto tohand = uidSet(side.value("tohand", Json::array()));
  for (const auto& zone : {play, wait, buff, hand}) zone->holdAlign();
  if (record) {
    if (play->maxLength() != record->currentPlaySlots) play->applyMaxLength(record->currentPlaySlots);
    play->setMarginX(TableRules::playMargin(record->currentPlaySlots));
    // The hold is renewed after the new length and margin, so the cards keep waiting for the align
    // at the end.
    play->holdAlign();
    if (dismiss->maxLength() != record->currentDismissSlots)
      dismiss->applyMaxLength(record->currentDismissSlots);
    dismiss->setMarginX(TableRules::dismissMargin(record->currentDismissSlots));
    if (buff->maxLength() != record->currentBuffSlots) buff->applyMaxLength(record->currentBuffSlots);
    buff->setMarginX(TableRules::buffMargin(record->currentBuffSlots));
    buff->holdAlign();
    if (hand->maxLength() != record->currentHandSlots) hand->applyMaxLength(record->currentHandSlots);
    hand->setMarginX(TableRules::handMargin(record->currentHandSlots));
    hand->holdAlign();
  }
  const auto name = [](const std::shared_ptr<Card3D>& card) {
    return card->card() ? card->card()->uid : card->name();
  };
  guarded("hand", [&] {
    for (const auto& card : table_.cards(ZoneId{owner, ZoneKind::Buff}))
      if (tohand.contains(name(card))) {
        if (!hero) card->setFacedown(true);
        hand->add(card, true);
      }
  });
  auto pile = table_.deck(DeckNames::playPile(owner));
  for (ZoneKind kind : {ZoneKind::Play, ZoneKind::Wait, ZoneKind::Buff, ZoneKind::Hand})
    guarded("collect", [&] {
      for (const auto& card : table_.cards(ZoneId{owner, kind})) {
        if (!collect.contains(name(card))) continue;
        // The number goes first, or the card would carry it along to the pile or the pool.
        card->removeDurationNumber();
        // Hero cards return to the special zone instead of a pile, face down, so onPlayHeroCard
        // refuses them until they are turned up.
        if (card->card() && (card->card()->hero || std::dynamic_pointer_cast<HeroCard>(card->card()))) {
          special->add(card, true);
          card->setFacedown(true);
        } else if (pile) {
          pile->pushCard(card);
        } else {
          table_.releaseCard(card);
        }
      }
    });
  guarded("waiting", [&] {
    for (const auto& card : table_.cards(ZoneId{owner, ZoneKind::Play}))
      if (towait.contains(name(card))) wait->add(card, true);
  });
  // This margin depends on how many cards wait, so it is set only after the moves.
  wait->setMarginX(TableRules::waitMargin(wait->length()));
  for (const auto& zone : {play, wait, buff, hand}) zone->align();
}

void TablePhases::showDurations(Side side, const Json& durations) {
  if (!durations.is_object()) return;
  for (ZoneKind kind : {ZoneKind::Buff, ZoneKind::Hand, ZoneKind::Play, ZoneKind::Wait, ZoneKind::Dismiss}) {
    const ZoneId zone{side, kind};
    // The pairs map a uid to a count: a1 with 2 writes 2 on that card in the zone where it lies.
    // Uids not found, face-down cards and values that are not integers are skipped.
    for (const auto& [uid, value] : durations.items())
      if (auto card = table_.cardIn(zone, uid); card && !card->facedown() && value.is_number_integer())
        card->updateDurationNumber(value.get<int>());
  }
}

void TablePhases::onEndGame() {
  if (auto manager = table_.manager()) manager->clearObjective();
  table_.suspendRendering();
}

}  // namespace qv
