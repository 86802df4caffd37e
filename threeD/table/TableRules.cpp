/*
 * Answers the table's layout and rule questions from constants and arguments alone, so the
 * functions can be called in any order and keep no state beyond lookup tables built once.
 * Positions and margins are whole table units that the scene reads while it builds zones and
 * piles. Names coming in as text are parsed into ids first; one that doesn't parse yields an empty
 * result, except in mirrored(), which hands it back.
 */
#include "threeD/table/TableRules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "platform/display/KeyboardEvent.h"

namespace qv {

const std::vector<TableRules::ZoneSpot>& TableRules::zoneSpots() {
  static const std::vector<ZoneSpot> spots = {
      {ZoneKind::Special, -6700, -3700}, {ZoneKind::Buff, -5000, -3700}, {ZoneKind::Wait, -6700, -1000},
      {ZoneKind::Dismiss, 2420, 0},      {ZoneKind::Play, -1280, -1000}, {ZoneKind::Hand, -1780, -3700}};
  return spots;
}

// An unknown code gives an empty string, which callers must tell apart from a real zone name.
std::string TableRules::zoneName(bool hero, const std::string& code) {
  auto kind = ZoneId::parseCode(code);
  return kind ? ZoneId{hero ? Side::Hero : Side::Opponent, *kind}.wireName() : std::string();
}

// Zone names are tried before pile names, so a text that parsed as both would be mirrored as a
// zone.
std::string TableRules::mirrored(const std::string& zoneName) {
  if (auto zone = ZoneId::parse(zoneName)) return zone->mirrored().wireName();
  if (auto deck = DeckNames::parse(zoneName)) return std::string(DeckNames::name(DeckNames::mirrored(*deck)));
  return zoneName;
}

const std::vector<TableRules::DeckSpot>& TableRules::deckSpots() {
  static const std::vector<DeckSpot> spots = {{DeckId::OpponentPlay, "", 6300, 3700, 0},
                                              {DeckId::HeroPlay, "", 6300, -3700, 0},
                                              {DeckId::OpponentCollector, "collector", 6200, 1500, -90},
                                              {DeckId::HeroCollector, "collector", 6200, -1500, -90},
                                              {DeckId::Random, "random", 6200, 0, -90}};
  return spots;
}

namespace {
// Card width. The margins divide it as integers, so fractions are dropped: 1350 / 4 gives 337.
constexpr int kCard = 1350;
}

int TableRules::buffMargin(int slots) {
  if (slots <= 3) return kCard / 2;
  if (slots == 4) return kCard / 3;
  if (slots <= 7) return kCard / 4;
  return kCard / 5;
}

int TableRules::dismissMargin(int slots) {
  if (slots <= 3) return kCard / 2;
  if (slots <= 5) return kCard / 3;
  return kCard / 4;
}

// Up to two slots the cards lie 1590 apart and stay clear of each other; from three on 795, so
// neighbours overlap.
int TableRules::playMargin(int slots) {
  return slots <= 2 ? kCard + 240 : (kCard + 240) / 2;
}

// The span is measured from the rightmost of the two hand positions, so one margin fits both: 5505
// - 675 + 1180 = 6010. Five slots would allow 1502 and keep the full 1470; six get 6010 / 5 = 1202
// and overlap. One slot or none returns early, which also avoids dividing by zero.
int TableRules::handMargin(int slots) {
  const int apart = kCard + kHandGap;
  if (slots <= 1) return apart;
  const int span = kHandRowEnd - kCard / 2 - std::max(kHandX, kZoomedHandX);
  return std::min(apart, span / (slots - 1));
}

int TableRules::waitMargin(int cards) {
  if (cards <= 5) return kCard / 2;
  if (cards <= 8) return kCard / 3;
  if (cards <= 12) return kCard / 4;
  return kCard / 5;
}

// Only the player's own zones are listed, so an opponent zone or another phase gives no hint.
std::optional<std::string> TableRules::helperOrientation(qv::Phase phase, ZoneId zone) {
  using namespace zones;
  using P = qv::Phase;
  static const std::map<std::pair<P, ZoneId>, std::string> table = {
      {{P::Equip, kHeroHand}, "w"},      {{P::Equip, kHeroBuff}, "e"},       {{P::Attack, kHeroHand}, "n"},
      {{P::Attack, kHeroPlay}, "s"},     {{P::Attack, kHeroSpecial}, "ne"},  {{P::Defense, kHeroHand}, "n"},
      {{P::Defense, kHeroPlay}, "s"},    {{P::Defense, kHeroSpecial}, "ne"}, {{P::Dismiss, kHeroHand}, "ne"},
      {{P::Dismiss, kHeroDismiss}, "sw"}};
  auto found = table.find({phase, zone});
  if (found == table.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> TableRules::helperOrientation(std::string_view phase, std::string_view zone) {
  auto known = parsePhase(phase);
  auto id = ZoneId::parse(zone);
  return known && id ? helperOrientation(*known, *id) : std::nullopt;
}

std::optional<std::string> TableRules::swipeTarget(Phase phase, const MoveCard& card) {
  auto zone = ZoneId::parse(card.zone);
  if (!zone) return std::nullopt;
  // The wire name is turned into a zone id here, the flags pass through unchanged, and MoveRules
  // alone decides the target.
  auto target = MoveRules::swipeTarget(phase, {.zone = *zone,
                                               .buff = card.buff,
                                               .hero = card.hero,
                                               .playable = card.playable,
                                               .facedown = card.facedown});
  return target ? std::optional<std::string>(target->wireName()) : std::nullopt;
}

bool TableRules::handCardDimmed(Dimming rule, const MoveCard& card, const DimInput& zones) {
  switch (rule) {
    case Dimming::Play:
      // A card stays lit only if it is playable, is no buff and the play zone has room.
      return !card.playable || card.buff || zones.playFull;
    case Dimming::Equip:
      return !card.playable || !card.buff;
    case Dimming::Dismiss:
      // Dismissing ignores the card's own flags: the whole hand is lit or dimmed together.
      return zones.dismissFull;
    case Dimming::EnableAll:
      return false;
  }
  return false;
}

bool TableRules::heroCardDimmed(Dimming rule, const DimInput& zones) {
  switch (rule) {
    case Dimming::Play:
      return zones.playFull;
    case Dimming::Equip:
    case Dimming::Dismiss:
      return true;
    case Dimming::EnableAll:
      return false;
  }
  return false;
}

TableRules::Key TableRules::hotKey(int keyCode) {
  // Both ranges count from zero, so 49 and 97 pick index 0 and 51 picks index 2; 48 and 96 stand
  // for the tenth card, index 9. The index may lie beyond the cards in hand.
  if (keyCode >= 49 && keyCode <= 57) return {KeyAction::PickHandCard, keyCode - 49};
  if (keyCode >= 97 && keyCode <= 105) return {KeyAction::PickHandCard, keyCode - 97};
  if (keyCode == 48 || keyCode == 96) return {KeyAction::PickHandCard, 9};
  switch (keyCode) {
    case KeyCode::kEnter:
      return {KeyAction::EndPhase};
    case KeyCode::kA + ('T' - 'A'):
      return {KeyAction::DrawCollector};
    case KeyCode::kA + ('R' - 'A'):
      return {KeyAction::DrawRandom};
    case KeyCode::kA + ('H' - 'A'):
      return {KeyAction::SwipeHeroCard};
    case KeyCode::kEscape:
    case KeyCode::kSpace:
      return {KeyAction::CloseCloseup};
    default:
      return {};
  }
}

// Three slots with one card and a cap of 1 give 1. Two slots holding three cards give -1, which is
// raised to 0.
int TableRules::ghostSlots(int slots, int cardsInZone, int cap) {
  return std::max(0, std::min(slots - cardsInZone, cap));
}

}  // namespace qv
