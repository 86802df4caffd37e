/*
 * Maps piles to their names and back through one table indexed by the enum's value, and swaps the
 * sides of a pile.
 */
#include "game/board/DeckNames.h"

#include <array>

namespace qv {

namespace {
// Must stay in the order of DeckId, as name and parse cast between position and enum: position 2
// is HeroCollector.
constexpr std::array<std::string_view, 5> kNames = {"heroPlayDeck", "opponentPlayDeck", "heroCollectorDeck",
                                                    "opponentCollectorDeck", "randomDeck"};
}

std::string_view DeckNames::name(DeckId deck) {
  return kNames[static_cast<std::size_t>(deck)];
}

std::optional<DeckId> DeckNames::parse(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<DeckId>(i);
  return std::nullopt;
}

// Applying it twice gives the first pile back.
DeckId DeckNames::mirrored(DeckId deck) {
  switch (deck) {
    case DeckId::HeroPlay:
      return DeckId::OpponentPlay;
    case DeckId::OpponentPlay:
      return DeckId::HeroPlay;
    case DeckId::HeroCollector:
      return DeckId::OpponentCollector;
    case DeckId::OpponentCollector:
      return DeckId::HeroCollector;
    case DeckId::Random:
      return DeckId::Random;
  }
  return deck;
}

}  // namespace qv
