#include "threeD/table/TableRules.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "platform/display/KeyboardEvent.h"

namespace qv {

const std::vector<TableRules::ZoneSpot>& TableRules::zoneSpots() {
  static const std::vector<ZoneSpot> spots = {{"special", -6700, -3700}, {"buff", -5000, -3700},
                                              {"wait", -6700, -1000},    {"dismiss", 2420, 0},
                                              {"play", -1280, -1000},    {"hand", -1780, -3700}};
  return spots;
}

std::string TableRules::zoneName(bool hero, const std::string& code) {
  std::string name = hero ? "hero" : "opponent";
  if (code.empty()) return name;
  name += static_cast<char>(std::toupper(static_cast<unsigned char>(code[0])));
  return name + code.substr(1);
}

std::string TableRules::mirrored(const std::string& zoneName) {
  constexpr std::string_view hero = "hero", opponent = "opponent";
  if (zoneName.starts_with(hero)) return std::string(opponent) + zoneName.substr(hero.size());
  if (zoneName.starts_with(opponent)) return std::string(hero) + zoneName.substr(opponent.size());
  return zoneName;
}

const std::vector<TableRules::DeckSpot>& TableRules::deckSpots() {
  static const std::vector<DeckSpot> spots = {{"opponentPlayDeck", "", 6300, 3700, 0},
                                              {"heroPlayDeck", "", 6300, -3700, 0},
                                              {"opponentCollectorDeck", "collector", 6200, 1500, -90},
                                              {"heroCollectorDeck", "collector", 6200, -1500, -90},
                                              {"randomDeck", "random", 6200, 0, -90}};
  return spots;
}

namespace {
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

int TableRules::playMargin(int slots) {
  return slots <= 2 ? kCard + 240 : (kCard + 240) / 2;
}

int TableRules::waitMargin(int cards) {
  if (cards <= 5) return kCard / 2;
  if (cards <= 8) return kCard / 3;
  if (cards <= 12) return kCard / 4;
  return kCard / 5;
}

std::optional<std::string> TableRules::helperOrientation(const std::string& phase, const std::string& zone) {
  static const std::map<std::pair<std::string, std::string>, std::string> table = {
      {{"equip", "heroHand"}, "w"},      {{"equip", "heroBuff"}, "e"},       {{"attack", "heroHand"}, "n"},
      {{"attack", "heroPlay"}, "s"},     {{"attack", "heroSpecial"}, "ne"},  {{"defense", "heroHand"}, "n"},
      {{"defense", "heroPlay"}, "s"},    {{"defense", "heroSpecial"}, "ne"}, {{"dismiss", "heroHand"}, "ne"},
      {{"dismiss", "heroDismiss"}, "sw"}};
  auto found = table.find({phase, zone});
  if (found == table.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> TableRules::swipeTarget(Phase phase, const MoveCard& card) {
  if (card.hero) {
    if (phase != Phase::Play || card.facedown) return std::nullopt;
    if (card.zone == "heroSpecial" && card.playable) return "heroPlay";
    if (card.zone == "heroPlay") return "heroSpecial";
    return std::nullopt;
  }
  switch (phase) {
    case Phase::Play:
      if (card.buff) return std::nullopt;
      if (card.zone == "heroHand" && card.playable) return "heroPlay";
      if (card.zone == "heroPlay") return "heroHand";
      return std::nullopt;
    case Phase::Equip:
      if (!card.buff) return std::nullopt;
      if (card.zone == "heroHand" && card.playable) return "heroBuff";
      if (card.zone == "heroBuff") return "heroHand";
      return std::nullopt;
    case Phase::Dismiss:
      if (card.zone == "heroHand") return "heroDismiss";
      if (card.zone == "heroDismiss") return "heroHand";
      return std::nullopt;
    case Phase::Other:
      return std::nullopt;
  }
  return std::nullopt;
}

bool TableRules::handCardDimmed(Dimming rule, const MoveCard& card, const DimInput& zones) {
  switch (rule) {
    case Dimming::Play:
      return !card.playable || card.buff || zones.playFull;
    case Dimming::Equip:
      return !card.playable || !card.buff;
    case Dimming::Dismiss:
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

int TableRules::ghostSlots(int slots, int cardsInZone, int cap) {
  return std::max(0, std::min(slots - cardsInZone, cap));
}

}  // namespace qv
