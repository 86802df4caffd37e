/*
 * Plays the opponent's events by taking card objects out of one zone and adding them to another,
 * and reconciles those zones with a snapshot by comparing uids. Swaps and snapshots hold the
 * zones' alignment while several cards change and align once at the end. Combo hints make a round
 * trip: checkFormCombos hands each complete combo to a view hook with a click callback, which
 * comes back through onComboHelperClick to highlight the cards and show the name. Whether the hand
 * is zoomed is read from the hand zone's x.
 */
#include "threeD/table/OpponentMoves.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "core/data/DataRepository.h"
#include "core/lang/TextSource.h"
#include "game/card/Card.h"
#include "game/card/HeroCard.h"
#include "game/deck/OpponentEvent.h"
#include "game/manager/BattleViews.h"
#include "game/manager/GameManager.h"
#include "threeD/render/RenderLayer.h"
#include "threeD/table/TableInput.h"
#include "threeD/table/TableRules.h"
#include "threeD/table/TableScene.h"
#include "threeD/table/furniture/CardGhost3D.h"
#include "threeD/table/furniture/CardZone3D.h"
#include "threeD/table/objects/Deck3D.h"
#include "ui/base/UiContext.h"
#include "ui/effects/FlyText.h"

namespace qv {

namespace {
using namespace zones;
constexpr ZoneId kComboZones[] = {kHeroWait, kHeroBuff, kHeroHand, kHeroSpecial};
}  // namespace

void OpponentMoves::onOpponentDrawCard(const OpponentEvent& event) {
  auto deck = table_.deck(event.deck);
  auto hand = table_.zone(kOpponentHand);
  if (!event.card || !deck || !hand) return;
  auto card = table_.cardPool().getItem({{"card", event.card}, {"facedown", true}});
  if (!card) return;
  // The reactions can be attached while the card is face down: those that zoom, lift or highlight
  // test facedown() when they fire, not now.
  table_.input().addCardInteractionBehaviour(card);
  deck->simulateDrawCard(card);
  hand->add(card, true);
  SoundManager::playSound(SoundAssets::DECK);
}

void OpponentMoves::onOpponentMoveCard(const OpponentEvent& event) {
  auto from = table_.zone(event.fromZone), to = table_.zone(event.toZone);
  if (!event.card || !from || !to) return;
  auto card = table_.cardIn(event.fromZone, event.card->uid);
  if (!card) return;
  SoundManager::playSound(SoundAssets::PLAY_CARD);
  card->stopAnimation();
  // The target alone decides the side shown: hand to play turns the card up, play to hand turns it
  // down.
  card->setFacedown(event.toZone == kOpponentHand);
  from->remove(card);
  to->add(card, true);
  // This comes after the add because autoZoom looks the card up in the target zone.
  if (event.toZone == kOpponentPlay || event.toZone == kOpponentBuff) autoZoom(event.toZone, event.card->uid);
}

// Each card is looked up on its own and either may be missing; the one that is found still crosses
// over, so a swap with one card ends as a plain move.
void OpponentMoves::onOpponentSwapCard(const OpponentEvent& event) {
  auto from = table_.zone(event.fromZone), to = table_.zone(event.toZone);
  if (!from || !to) return;
  auto first = event.card ? table_.cardIn(event.fromZone, event.card->uid) : nullptr;
  auto second = event.card2 ? table_.cardIn(event.toZone, event.card2->uid) : nullptr;
  from->holdAlign();
  to->holdAlign();
  if (first) {
    SoundManager::playSound(SoundAssets::PLAY_CARD);
    first->stopAnimation();
    first->setFacedown(event.toZone == kOpponentHand);
    from->remove(first);
  }
  if (second) {
    second->stopAnimation();
    second->setFacedown(event.fromZone == kOpponentHand);
    to->remove(second);
  }
  // Both cards have left their zones before either is added, so neither zone has to hold the two
  // at once.
  if (first) {
    to->add(first, true);
    if (event.toZone == kOpponentBuff) autoZoom(event.toZone, first->name());
  }
  if (second) from->add(second, true);
  from->align();
  to->align();
}

void OpponentMoves::autoZoom(ZoneId zoneId, const std::string& uid) {
  auto card = table_.cardIn(zoneId, uid);
  if (card && AppManager::settings().allowAutoZoomCard)
    BattleViews::call(BattleViews::hooks().openCloseup, card->card(), card->getUICenterProjection(), false,
                      true);
}

// Cards in both the zone and the snapshot stay untouched, those only on the table go, and those
// only in the snapshot are made. With a and b on the table and b and c in the list, a is released,
// c is created and b is left alone. A kind the snapshot does not contain counts as an empty list,
// so its zone is emptied.
void OpponentMoves::syncTable(const Json& snapshot) {
  table_.suspendRendering();
  for (ZoneKind kind : {ZoneKind::Play, ZoneKind::Wait, ZoneKind::Hand, ZoneKind::Buff, ZoneKind::Special}) {
    const std::string code(ZoneId::code(kind));
    auto zone = table_.zone(zones::opponent(kind));
    if (!zone) continue;
    std::map<std::string, std::shared_ptr<AbstractObject>> index;
    for (const auto& item : zone->items()) index[item->name()] = item;
    std::vector<Json> missing;
    const Json list = snapshot.is_object() && snapshot.contains(code) ? snapshot[code] : Json::array();
    if (list.is_array())
      for (const auto& record : list) {
        const auto uid = record.value("uid", std::string());
        // The erase answers two questions at once: 0 means the card must be created, and whatever
        // remains in the index after the loop is stale.
        if (index.erase(uid) == 0) missing.push_back(record);
      }
    if (index.empty() && missing.empty()) continue;
    zone->holdAlign();
    for (const auto& [name, stale] : index) {
      if (auto card = std::dynamic_pointer_cast<Card3D>(stale)) {
        table_.releaseCard(card);
      } else if (auto ghost = std::dynamic_pointer_cast<CardGhost3D>(stale)) {
        table_.releaseGhost(ghost);
      } else {
        zone->remove(stale);
        stale->destroy();
      }
    }
    for (const auto& record : missing) {
      std::shared_ptr<Card> card =
          record.value("hero", false) ? std::make_shared<HeroCard>(record) : std::make_shared<Card>(record);
      auto object =
          table_.cardPool().getItem({{"card", card}, {"facedown", kind == ZoneKind::Hand}, {"jump", true}});
      if (!object) continue;
      object->click([weak = table_.weak_from_this()](const std::shared_ptr<BaseObject>& clicked) {
        auto live = weak.lock();
        if (auto c = std::dynamic_pointer_cast<Card3D>(clicked); live && c) live->input().onPlayCardZoom(c);
      });
      zone->add(object, true);
    }
    zone->align();
  }
  // This runs after the zones are filled, since a special card created just above starts face up.
  if (snapshot.is_object() && snapshot.value("specialCardPlayed", false)) {
    auto special = table_.cards(kOpponentSpecial);
    if (!special.empty()) special.front()->setFacedown(true);
  }
  if (snapshot.is_object() && snapshot.contains("collectionSize") && snapshot["collectionSize"].is_number())
    if (auto deck = table_.deck(DeckId::OpponentCollector))
      deck->setDeckSize(snapshot["collectionSize"].get<int>());
  table_.resumeRendering();
}

void OpponentMoves::checkFormCombos() {
  if (!AppManager::settings().allowComboDiscovery) return;
  const auto& offer = BattleViews::hooks().offerCombo;
  auto data = AppManager::managers().get<DataRepository>();
  if (!offer || !data) return;
  const Json combos = data->getData("card_combos");
  if (!combos.is_object()) return;
  std::map<int, std::shared_ptr<Card3D>> byId;
  std::vector<Json> candidates;
  for (const auto zone : kComboZones)
    for (const auto& card : table_.cards(zone)) {
      if (card->facedown() || !card->card()) continue;
      const int id = card->card()->id;
      byId[id] = card;
      const auto key = std::to_string(id);
      if (combos.contains(key) && combos[key].is_array())
        for (const auto& combo : combos[key]) candidates.push_back(combo);
    }
  std::weak_ptr<TableScene> weak = table_.weak_from_this();
  for (const auto& combo : candidates) {
    const Json ids = combo.value("cardIds", Json::array());
    std::vector<std::shared_ptr<Card>> cards;
    for (const auto& id : ids)
      if (auto found = byId.find(id.is_number_integer() ? id.get<int>() : -1); found != byId.end())
        cards.push_back(found->second->card());
    // Only a complete combo is offered: ids 3, 7 and 9 with 3 and 7 on the table give two cards
    // for three ids, and the combo is skipped.
    if (cards.empty() || cards.size() != ids.size()) continue;
    // The combo is captured by value because the click can come after this method and its list are
    // gone.
    offer(combo, cards, [weak, combo] {
      if (auto live = weak.lock(); live && !live->destroyed())
        live->opponentMoves().onComboHelperClick(&combo);
    });
  }
}

void OpponentMoves::onComboHelperClick(const Json* combo) {
  std::vector<int> ids;
  if (combo && combo->contains("cardIds"))
    for (const auto& id : (*combo)["cardIds"])
      if (id.is_number_integer()) ids.push_back(id.get<int>());
  double sumX = 0, sumY = 0;
  int count = 0;
  for (const auto zone : {kHeroWait, kHeroBuff, kHeroHand, kHeroSpecial, kHeroPlay})
    for (const auto& card : table_.cards(zone)) {
      const bool hinted =
          combo && card->card() && std::find(ids.begin(), ids.end(), card->card()->id) != ids.end();
      // The highlight is set either way, so a new hint also wipes the previous one.
      card->setHighlighted(hinted);
      if (!hinted) continue;
      const Point at = card->getUICenterProjection();
      // Coordinates are cut to whole numbers before summing and again after the mean: 100.7 and
      // 201.2 give 301, then 150.
      sumX += static_cast<int>(at.x);
      sumY += static_cast<int>(at.y);
      ++count;
    }
  if (!combo) return;
  // No hinted card on the table: the name shows in the lower middle of the stage.
  const auto& ui = UiContext::current();
  double x = count ? static_cast<int>(sumX / count) : 0, y = count ? static_cast<int>(sumY / count) : 0;
  // Each axis falls back separately, and 0 stands for no position, so a mean of exactly 0 is
  // replaced too. On a stage 900 high the fallback y is 600.
  if (x == 0 || std::isnan(x)) x = ui.stageWidth() / 2;
  if (y == 0 || std::isnan(y)) y = ui.stageHeight() * 2 / 3;
  showComboName(*combo, {x, y});
}

void OpponentMoves::showComboName(const Json& combo, Point at) {
  auto source = TextSource::current();
  const std::string code = combo.value("code", std::string());
  FlyText::show({.position = at,
                 .text = source ? source->text("combos", Json::array({code, 0})) : code,
                 .color = 16777215.0,
                 .glowColor = 0.0,
                 .bold = true,
                 .font = "Georgia",
                 .size = 24,
                 .distance = -30,
                 .duration = 4});
}

// The hand's x doubles as the zoomed flag: a second call finds it at kZoomedHandX and returns
// without aligning. Any change to the zoomed or resting x must keep the two values different.
void OpponentMoves::zoomHand() {
  auto hand = table_.zone(kHeroHand);
  if (!hand || hand->x() == TableRules::kZoomedHandX) return;
  hand->setX(TableRules::kZoomedHandX);
  hand->setY(TableRules::kHandY + 4000);
  hand->setZ(TableRules::kHandZ - 2750);
  hand->setRotationX(-45);
  hand->align();
}

void OpponentMoves::unZoomCard() {
  auto hand = table_.zone(kHeroHand);
  if (!hand || hand->x() == TableRules::kHandX) return;
  hand->setX(TableRules::kHandX);
  hand->setY(TableRules::kHandY);
  hand->setZ(TableRules::kHandZ);
  hand->setRotationX(0);
  hand->align();
}

}  // namespace qv
