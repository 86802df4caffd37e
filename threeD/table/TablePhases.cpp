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

void TablePhases::onPhaseStart(const std::string& phase, bool yourTurn) {
  auto manager = table_.manager();
  if (!manager) return;
  if (!yourTurn) {
    dim(TableRules::Dimming::EnableAll);
    return;
  }
  if (phase != "draw" && AppManager::settings().allowZoomHand) table_.opponentMoves().zoomHand();
  manager->prepareObjective();
  const auto& hero = manager->hero();
  if (!hero) return;
  if (phase == "attack" || phase == "defense") {
    table_.opponentMoves().checkFormCombos();
    dim(TableRules::Dimming::Play);
    createGhostCards("heroPlay", hero->currentPlaySlots, hero->currentPlaySlots);
  } else if (phase == "equip") {
    table_.opponentMoves().checkFormCombos();
    dim(TableRules::Dimming::Equip);
    createGhostCards("heroBuff", hero->currentBuffSlots, hero->currentBuffSlots);
  } else if (phase == "draw") {
    dim(TableRules::Dimming::EnableAll);
    createGhostCards("heroHand", hero->currentHandSlots, manager->decks().currentDrawLimit);
    if (auto hand = table_.zone("heroHand"); hand && hand->overrideIndex() == hero->currentHandSlots)
      manager->handIsFull();
    if (manager->decks().forbidCollectorDeck && manager->decks().heroCollectorDeck)
      manager->decks().heroCollectorDeck->setLocked(true);
  } else {
    dim(TableRules::Dimming::Dismiss);
    createGhostCards("heroDismiss", hero->currentDismissSlots, hero->currentDismissSlots);
  }
}

void TablePhases::onPhaseEnd(const std::string& phase, bool yourTurn) {
  auto manager = table_.manager();
  clearGhostCards();
  table_.opponentMoves().onComboHelperClick(nullptr);
  if ((phase == "dismiss" || !yourTurn) && AppManager::settings().allowZoomHand)
    table_.opponentMoves().unZoomCard();
  if (manager) {
    if (phase == "attack" || phase == "defense") BattleViews::call(BattleViews::hooks().closeComboHints);
    manager->proceedPhase(doneCards(phase), nullptr);
  }
  if (phase == "dismiss") {
    auto random = table_.deck("randomDeck");
    auto heroDismiss = table_.zone("heroDismiss"), opponentDismiss = table_.zone("opponentDismiss");
    for (const auto& zone : {heroDismiss, opponentDismiss})
      if (zone) zone->holdAlign();
    for (const auto& name : {"heroDismiss", "opponentDismiss"})
      for (const auto& card : table_.cards(name)) {
        if (random)
          random->pushCard(card);
        else
          table_.releaseCard(card);
      }
    for (const auto& zone : {heroDismiss, opponentDismiss})
      if (zone) zone->align();
  }
  for (const auto& name : {"heroHand", "heroPlay", "heroBuff", "heroDismiss"})
    for (const auto& card : table_.cards(name)) card->hideHelper();
}

Json TablePhases::uids(const std::string& zoneName) const {
  Json list = Json::array();
  for (const auto& card : table_.cards(zoneName))
    if (card->card()) list.push_back(card->card()->uid);
  return list;
}

Json TablePhases::doneCards(const std::string& phase) const {
  auto manager = table_.manager();
  if (!manager) return nullptr;
  if (phase == "draw" && manager->canDraw()) return {{"hand", uids("heroHand")}};
  if (phase == "equip" && manager->canEquip())
    return {{"hand", uids("heroHand")}, {"buff", uids("heroBuff")}};
  if ((phase == "attack" || phase == "defense") && manager->canPlay())
    return {{"play", uids("heroPlay")}, {"buff", uids("heroBuff")}, {"wait", uids("heroWait")}};
  if (phase == "dismiss" && manager->canDismiss()) return {{"dismiss", uids("heroDismiss")}};
  return nullptr;
}

void TablePhases::createGhostCards(const std::string& zoneName, int slots, int cap) {
  auto zone = table_.zone(zoneName);
  if (!zone) return;
  ghostZone_ = zone;
  if (zone->maxLength() == 0) {
    if (!ghostCardBlock_) ghostCardBlock_ = CardGhostBlocked3D::create();
    cardGhostList_.push_back(ghostCardBlock_);
    zone->add(ghostCardBlock_, true);
    return;
  }
  const int inZone = zone->length();
  const int count = TableRules::ghostSlots(slots, inZone, cap);
  Layout3D::Items ghosts;
  for (int i = 0; i < count; ++i)
    if (auto ghost = table_.ghostPool().getItem()) ghosts.push_back(ghost);
  for (const auto& ghost : ghosts) {
    cardGhostList_.push_back(ghost);
    zone->add(ghost, true);
  }
  zone->setOverrideIndex(inZone);
}

void TablePhases::addGhostToZone(const std::string& zoneName) {
  auto zone = table_.zone(zoneName);
  if (!zone) return;
  const int index = zone->overrideIndex();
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

void TablePhases::destroyGhosts() {
  clearGhostCards();
  ghostZone_.reset();
  table_.ghostPool().destroy();
  if (ghostCardBlock_) ghostCardBlock_->destroy();
  ghostCardBlock_.reset();
}

void TablePhases::dim(TableRules::Dimming rule) {
  const TableRules::DimInput zones{.playFull = table_.full("heroPlay"),
                                   .dismissFull = table_.full("heroDismiss") || [this] {
                                     auto zone = table_.zone("heroDismiss");
                                     return !zone || zone->maxLength() == 0;
                                   }()};
  auto special = table_.cards("heroSpecial");
  if (!special.empty() && !special.front()->facedown())
    special.front()->setDimmed(TableRules::heroCardDimmed(rule, zones));
  for (const auto& card : table_.cards("heroHand"))
    card->setDimmed(TableRules::handCardDimmed(rule, TableInput::describe(*card, "heroHand"), zones));
}

void TablePhases::onCollideCards(const Json& combos) {
  CollisionCards cards;
  bool any = false;
  for (bool hero : {true, false}) {
    auto& side = hero ? cards.hero : cards.opponent;
    for (const auto& code : {"play", "wait", "buff"})
      for (const auto& card : table_.cards(TableRules::zoneName(hero, code))) {
        any = true;
        if (!card->card()) continue;
        const Point at = card->getUICenterProjection();
        side.push_back({card->card(), std::isnan(at.x) ? std::nullopt : std::optional<Point>(at)});
      }
  }
  const auto& display = BattleViews::hooks().openCollisionDisplay;
  if (!any || !display) {
    doneColiding();
    return;
  }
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
  for (bool hero : {true, false}) {
    const char* key = hero ? "hero" : "opponent";
    collectSide(hero, stats.contains(key) ? stats[key] : Json::object());
  }
  for (bool hero : {true, false}) {
    const char* key = hero ? "hero" : "opponent";
    if (stats.contains(key) && stats[key].contains("durations")) showDurations(hero, stats[key]["durations"]);
  }
}

void TablePhases::collectSide(bool hero, const Json& side) {
  auto manager = table_.manager();
  std::shared_ptr<Hero> record = manager ? (hero ? manager->hero() : manager->opponent()) : nullptr;
  auto zoneOf = [&](const char* code) { return table_.zone(TableRules::zoneName(hero, code)); };
  auto play = zoneOf("play"), wait = zoneOf("wait"), buff = zoneOf("buff"), hand = zoneOf("hand");
  auto special = zoneOf("special"), dismiss = zoneOf("dismiss");
  if (!play || !wait || !buff || !hand || !special || !dismiss) return;
  const auto collect = uidSet(side.value("collect", Json::array()));
  const auto towait = uidSet(side.value("towait", Json::array()));
  const auto tohand = uidSet(side.value("tohand", Json::array()));
  for (const auto& zone : {play, wait, buff, hand}) zone->holdAlign();
  if (record) {
    if (play->maxLength() != record->currentPlaySlots) play->applyMaxLength(record->currentPlaySlots);
    play->setMarginX(TableRules::playMargin(record->currentPlaySlots));
    play->holdAlign();
    if (dismiss->maxLength() != record->currentDismissSlots)
      dismiss->applyMaxLength(record->currentDismissSlots);
    dismiss->setMarginX(TableRules::dismissMargin(record->currentDismissSlots));
    if (buff->maxLength() != record->currentBuffSlots) buff->applyMaxLength(record->currentBuffSlots);
    buff->setMarginX(TableRules::buffMargin(record->currentBuffSlots));
    buff->holdAlign();
    if (hand->maxLength() != record->currentHandSlots) hand->applyMaxLength(record->currentHandSlots);
  }
  const auto name = [](const std::shared_ptr<Card3D>& card) {
    return card->card() ? card->card()->uid : card->name();
  };
  guarded("hand", [&] {
    for (const auto& card : table_.cards(buff->name()))
      if (tohand.contains(name(card))) {
        if (!hero) card->setFacedown(true);
        hand->add(card, true);
      }
  });
  auto pile = table_.deck(hero ? "heroPlayDeck" : "opponentPlayDeck");
  for (const auto& zone : {play, wait, buff, hand})
    guarded("collect", [&] {
      for (const auto& card : table_.cards(zone->name())) {
        if (!collect.contains(name(card))) continue;
        card->removeDurationNumber();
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
    for (const auto& card : table_.cards(play->name()))
      if (towait.contains(name(card))) wait->add(card, true);
  });
  wait->setMarginX(TableRules::waitMargin(wait->length()));
  for (const auto& zone : {play, wait, buff, hand}) zone->align();
}

void TablePhases::showDurations(bool hero, const Json& durations) {
  if (!durations.is_object()) return;
  for (const auto& code : {"buff", "hand", "play", "wait", "dismiss"}) {
    const auto zoneName = TableRules::zoneName(hero, code);
    for (const auto& [uid, value] : durations.items())
      if (auto card = table_.cardIn(zoneName, uid); card && !card->facedown() && value.is_number_integer())
        card->updateDurationNumber(value.get<int>());
  }
}

void TablePhases::onEndGame() {
  if (auto manager = table_.manager()) manager->clearObjective();
  table_.suspendRendering();
}

}  // namespace qv
