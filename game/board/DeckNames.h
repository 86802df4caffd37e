#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/board/Side.h"

namespace qv {

// The battle's five piles, as the table and the wire name them.
enum class DeckId { HeroPlay, OpponentPlay, HeroCollector, OpponentCollector, Random };

struct DeckNames {
  static std::string_view name(DeckId deck);
  static std::optional<DeckId> parse(std::string_view name);
  // A side's played pile and collector pile.
  static DeckId playPile(Side side) { return side == Side::Hero ? DeckId::HeroPlay : DeckId::OpponentPlay; }
  static DeckId collector(Side side) {
    return side == Side::Hero ? DeckId::HeroCollector : DeckId::OpponentCollector;
  }
  // The pile as the other side's table names it; the random deck is shared and keeps its name.
  static DeckId mirrored(DeckId deck);
};

}  // namespace qv
