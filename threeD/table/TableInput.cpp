/*
 * Turns card reactions, deck clicks and hot keys into changes of the player's zones. The wiring
 * methods attach reactions that lead back to the handlers here, and the hot keys end in those same
 * handlers or in the deck's and card's own click and swipe. A draw takes two steps: onDrawCard
 * asks the deck, and onCardDrawn finishes once the deck hands over the card. A swipe asks the
 * manager for a target, then goes through move or equip, and the dimming of the hand is renewed
 * through the table's phases.
 */
#include "threeD/table/TableInput.h"

#include "assets/sound/SoundAssets.h"
#include "assets/sound/SoundManager.h"
#include "core/app/AppManager.h"
#include "game/card/Card.h"
#include "game/card/HeroCard.h"
#include "game/manager/BattleViews.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "platform/display/KeyboardEvent.h"
#include "threeD/table/OpponentMoves.h"
#include "threeD/table/TablePhases.h"
#include "threeD/table/TableScene.h"
#include "threeD/table/furniture/CardZone3D.h"
#include "threeD/table/objects/Deck3D.h"

namespace qv {

namespace {
// The reaction of a card object, with the table and the card still there.
template <class F>
BaseObject::Reaction onCard(TableScene& table, F fn) {
  // The weak pointer keeps a reaction stored in a card from holding the table alive; a table that
  // is gone or destroyed makes the reaction do nothing.
  std::weak_ptr<TableScene> weak = table.weak_from_this();
  return [weak, fn](const std::shared_ptr<BaseObject>& object) {
    auto live = weak.lock();
    auto card = std::dynamic_pointer_cast<Card3D>(object);
    if (live && card && !live->destroyed()) fn(*live, card);
  };
}

using namespace zones;

bool isHeroCard(const Card3D& card) {
  return card.card() && (card.card()->hero || std::dynamic_pointer_cast<HeroCard>(card.card()));
}
}  // namespace

void TableInput::addCardInteractionBehaviour(const std::shared_ptr<Card3D>& card) {
  if (!card) return;
  card->click(
      onCard(table_, [](TableScene& t, const std::shared_ptr<Card3D>& c) { t.input().onPlayCardZoom(c); }));
  card->down(onCard(table_, [](TableScene&, const std::shared_ptr<Card3D>& c) {
    if (!c->facedown()) c->setHighlighted(true);
  }));
  card->up(onCard(table_, [](TableScene&, const std::shared_ptr<Card3D>& c) {
    if (!c->facedown()) c->setHighlighted(false);
  }));
  // Wired on every device, because rolling out also drops the highlight when the pointer leaves a
  // pressed card before its release.
  card->rollout(onCard(
      table_, [](TableScene& t, const std::shared_ptr<Card3D>& c) { t.input().onPlayCardRollOut(c); }));
  if (!AppManager::device().isDesktop()) return;
  card->longhover(onCard(table_, [](TableScene&, const std::shared_ptr<Card3D>& c) {
    if (!c->facedown()) c->fly();
  }));
  card->rollover(onCard(
      table_, [](TableScene& t, const std::shared_ptr<Card3D>& c) { t.input().onPlayCardRollOver(c); }));
}

void TableInput::addHeroCardBehaviour(const std::shared_ptr<Card3D>& card) {
  addMoveBehaviour(card, onCard(table_, [](TableScene& t, const std::shared_ptr<Card3D>& c) {
                     t.input().onPlayHeroCard(c);
                   }));
}

void TableInput::addDrawnCardBehaviour(const std::shared_ptr<Card3D>& card) {
  addMoveBehaviour(
      card, onCard(table_, [](TableScene& t, const std::shared_ptr<Card3D>& c) { t.input().onPlayCard(c); }));
}

// Drawn and hero cards differ only in the swipe passed in; both also call the manager's
// progressObjective when an animation of the card ends.
void TableInput::addMoveBehaviour(const std::shared_ptr<Card3D>& card, BaseObject::Reaction swipe) {
  if (!card) return;
  addCardInteractionBehaviour(card);
  card->swipe(std::move(swipe));
  std::weak_ptr<TableScene> weak = table_.weak_from_this();
  card->finishAnimate([weak](const std::shared_ptr<AnimatedObject>&) {
    if (auto live = weak.lock(); live && live->manager()) live->manager()->progressObjective();
  });
}

void TableInput::onDrawCard(const std::shared_ptr<Deck3D>& deck) {
  auto manager = table_.manager();
  auto hand = table_.zone(kHeroHand);
  // An ended draw phase takes no more draws: the server would refuse them.
  if (!manager || !deck || !hand || !manager->canDraw() || manager->phaseEnded() || !manager->hero()) return;
  const int slots = manager->hero()->currentHandSlots;
  // The override index is where the hand's placeholders begin, so it counts the cards and not the
  // ghosts: with 5 slots, index 4 allows one more draw and 5 none.
  if (hand->overrideIndex() >= slots) return;
  SoundManager::playSound(SoundAssets::DECK);
  std::weak_ptr<TableScene> weak = table_.weak_from_this();
  deck->drawCard([weak](const std::shared_ptr<Deck3D>& from, const std::shared_ptr<Card3D>& card) {
    if (auto live = weak.lock(); live && !live->destroyed()) live->input().onCardDrawn(from, card);
  });
  if (hand->overrideIndex() == slots) manager->handIsFull();
}

void TableInput::onCardDrawn(const std::shared_ptr<Deck3D>& deck, const std::shared_ptr<Card3D>& card) {
  auto manager = table_.manager();
  auto hand = table_.zone(kHeroHand);
  if (!hand || !card) return;
  // The add comes first: a card the zone refuses is neither reported to the manager nor given the
  // swipe.
  if (!hand->add(card, true)) return;
  if (manager && card->card())
    manager->drawCard(card->card(),
                      deck == table_.deck(DeckId::HeroCollector) ? DeckId::HeroCollector : DeckId::Random);
  addDrawnCardBehaviour(card);
  if (AppManager::settings().allowAutoZoomCard)
    BattleViews::call(BattleViews::hooks().openCloseup, card->card(), deck->getUICenterProjection(), false,
                      true);
  if (manager) manager->progressObjective();
  if (AppManager::device().isDesktop()) table_.opponentMoves().checkFormCombos();
}

MoveRules::Phase TableInput::movePhase() const {
  auto manager = table_.manager();
  return manager ? MoveRules::movePhase(manager->phase(), manager->yourTurn()) : MoveRules::Phase::Other;
}

// Copies what the move rules need into plain values. The dimming in TablePhases uses the same
// description, so a swipe and the look of a card are judged alike; a card without a record is
// neither buff nor hero.
MoveRules::MoveCard TableInput::describe(const Card3D& card, ZoneId zone) {
  const auto& record = card.card();
  return {.zone = zone,
          .buff = record && record->buff,
          .hero = isHeroCard(card),
          .playable = card.canPlay(),
          .facedown = card.facedown()};
}

bool TableInput::move(const std::shared_ptr<Card3D>& card, ZoneId from, ZoneId to) {
  auto target = table_.zone(to);
  // The target zone is asked first and may refuse; then nothing is reported and no placeholder is
  // added.
  if (!target || !target->add(card)) return false;
  if (auto manager = table_.manager(); manager && card->card()) manager->moveCard(card->card(), from, to);
  // A card leaving the play zone opens a gap that a placeholder fills again; the hand and the
  // special zone get none.
  if (from != kHeroHand && from != kHeroSpecial) table_.phases().addGhostToZone(from);
  return true;
}

void TableInput::onPlayCard(const std::shared_ptr<Card3D>& card) {
  auto manager = table_.manager();
  auto zone = card ? card->parent() : nullptr;
  if (!manager || !zone || manager->phaseEnded()) return;
  const auto phase = movePhase();
  const auto from = ZoneId::parse(zone->name());
  if (!from) return;
  const auto target = manager->swipeTarget(describe(*card, *from));
  // Equipping from the hand may need an exchange, so it has its own path; a card already in the
  // buff zone takes the plain move.
  if (target && phase == MoveRules::Phase::Equip && *from == kHeroHand)
    equip(card);
  else if (target)
    move(card, *from, *target);
  // The move may have filled or freed a slot, so the hand is dimmed again. This also runs when no
  // target was found.
  if (phase == MoveRules::Phase::Play && card->card() && !card->card()->buff) {
    table_.phases().dim(TableRules::Dimming::Play);
  } else if (phase == MoveRules::Phase::Dismiss) {
    table_.phases().dim(TableRules::Dimming::Dismiss);
  }
  // After a swipe the pointer may never roll out of the card, so its lift, hint and highlight are
  // ended here.
  onPlayCardRollOut(card);
}

void TableInput::equip(const std::shared_ptr<Card3D>& card) {
  auto manager = table_.manager();
  auto buff = table_.zone(kHeroBuff);
  auto hand = table_.zone(kHeroHand);
  if (!buff || !hand || !manager->hero()) return;
  // A card in the last slot means the zone is full, and the first one makes room. With 3 slots, a
  // card at index 2 sends the card at index 0 to the hand; a placeholder at index 2 fails the cast
  // and the plain move follows. No slots give -1 and also the plain move.
  const int last = manager->hero()->currentBuffSlots - 1;
  auto displaced = std::dynamic_pointer_cast<Card3D>(buff->getByIndex(0));
  if (last >= 0 && std::dynamic_pointer_cast<Card3D>(buff->getByIndex(last)) && displaced) {
    // Both cards are taken out before either goes in, and the manager hears of one swap rather
    // than two moves.
    hand->remove(card);
    buff->remove(displaced);
    hand->add(displaced, true);
    buff->add(card, true);
    if (card->card() && displaced->card())
      manager->swapCard(card->card(), kHeroHand, displaced->card(), kHeroBuff);
    return;
  }
  move(card, kHeroHand, kHeroBuff);
}

// Stricter than onPlayCard: the manager must allow playing and the card must be face up, as
// collecting returns hero cards to the special zone face down.
void TableInput::onPlayHeroCard(const std::shared_ptr<Card3D>& card) {
  auto manager = table_.manager();
  auto zone = card ? card->parent() : nullptr;
  if (!manager || !zone || manager->phaseEnded() || !manager->canPlay() || card->facedown()) return;
  const auto from = ZoneId::parse(zone->name());
  const auto target = from ? manager->swipeTarget(describe(*card, *from)) : std::nullopt;
  // The battle manager recounts the hero card's cost as it applies the move, so the hand's
  // playable test below never reads stale energy.
  if (target) move(card, *from, *target);
  table_.phases().dim(TableRules::Dimming::Play);
}

void TableInput::onPlayCardZoom(const std::shared_ptr<Card3D>& card) {
  auto manager = table_.manager();
  if (!card || card->facedown() || !card->card() || !manager || !manager->switches.allowCardZooming) return;
  openCloseup(card, true);
  manager->reportZoomCard(*card->card());
}

void TableInput::openCloseup(const std::shared_ptr<Card3D>& card, bool withInfo) {
  const auto& open = BattleViews::hooks().openCloseup;
  if (!open) return;
  open(card->card(), card->getUICenterProjection(), withInfo, !withInfo);
  if (auto manager = table_.manager()) manager->progressObjective();
}

void TableInput::onPlayCardRollOver(const std::shared_ptr<Card3D>& card) {
  auto manager = table_.manager();
  auto zone = card ? card->parent() : nullptr;
  if (!manager || !zone || !manager->yourTurn() || card->facedown()) return;
  const auto id = ZoneId::parse(zone->name());
  if (auto orientation = id ? TableRules::helperOrientation(manager->phase(), *id) : std::nullopt)
    card->showHelper(table_.cardLayer(), *orientation);
}

// There is no facedown test here, so a card turned over while lifted or highlighted still comes
// down.
void TableInput::onPlayCardRollOut(const std::shared_ptr<Card3D>& card) {
  if (!card) return;
  card->hideHelper();
  card->land();
  card->setHighlighted(false);
}

void TableInput::onCardKey(const KeyboardEvent& event) {
  auto manager = table_.manager();
  if (!manager || manager->switches.suppressHotkeys || manager->phaseEnded()) return;
  const auto key = TableRules::hotKey(event.keyCode());
  switch (key.action) {
    case TableRules::KeyAction::PickHandCard: {
      auto hand = table_.zone(kHeroHand);
      auto card = hand ? std::dynamic_pointer_cast<Card3D>(hand->getByIndex(key.handIndex)) : nullptr;
      if (!card) return;
      if (event.ctrlKey())
        onPlayCardZoom(card);
      else
        onPlayCard(card);
      return;
    }
    case TableRules::KeyAction::EndPhase:
      manager->endCurrenPhaseAndCheckObjectives();
      return;
    case TableRules::KeyAction::DrawCollector:
      if (auto deck = table_.deck(DeckId::HeroCollector)) deck->click();
      return;
    case TableRules::KeyAction::DrawRandom:
      if (auto deck = table_.deck(DeckId::Random)) deck->click();
      return;
    case TableRules::KeyAction::SwipeHeroCard: {
      auto special = table_.zone(kHeroSpecial);
      if (auto card = special ? std::dynamic_pointer_cast<Card3D>(special->getByIndex(0)) : nullptr)
        card->swipe();
      return;
    }
    case TableRules::KeyAction::CloseCloseup:
      BattleViews::call(BattleViews::hooks().closeFirstCloseup);
      return;
    case TableRules::KeyAction::None:
      return;
  }
}

// The event is built and passed to onCardKey directly, so the same blocks apply: suppressed hot
// keys or an ended phase ignore it.
void TableInput::pressKey(int keyCode, bool ctrl) {
  onCardKey(KeyboardEvent(KeyboardEvent::kKeyUp.name(), keyCode, 0, {.ctrl = ctrl}));
}

}  // namespace qv
