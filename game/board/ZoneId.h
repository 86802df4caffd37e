#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "game/board/Side.h"

namespace qv {

// The six rows of cards each side has on the table.
enum class ZoneKind { Special, Buff, Wait, Dismiss, Play, Hand };

// One zone of one side, as the wire names it ("heroHand", "opponentPlay").
struct ZoneId {
  Side side = Side::Hero;
  ZoneKind kind = ZoneKind::Hand;

  // Every kind, in the order the table builds them.
  static const std::array<ZoneKind, 6>& kinds();
  // The kind's own name, as the stats push and the phase reports key it ("hand", "play").
  static std::string_view code(ZoneKind kind);
  static std::optional<ZoneKind> parseCode(std::string_view code);
  // A zone from its wire name; none for a name that is not a zone.
  static std::optional<ZoneId> parse(std::string_view wireName);

  std::string wireName() const;
  // The same zone as the other side's table names it ("heroHand" is its "opponentHand").
  ZoneId mirrored() const { return {otherSide(side), kind}; }

  friend bool operator==(const ZoneId&, const ZoneId&) = default;
  friend auto operator<=>(const ZoneId&, const ZoneId&) = default;
  friend bool operator==(const ZoneId& zone, std::string_view wireName) {
    return zone.wireName() == wireName;
  }
  friend std::ostream& operator<<(std::ostream& out, const ZoneId& zone) { return out << zone.wireName(); }
};

// Shorthands for the zones the rules name.
namespace zones {
constexpr ZoneId hero(ZoneKind kind) {
  return {Side::Hero, kind};
}
constexpr ZoneId opponent(ZoneKind kind) {
  return {Side::Opponent, kind};
}
constexpr ZoneId of(Side side, ZoneKind kind) {
  return {side, kind};
}
inline constexpr ZoneId kHeroSpecial{Side::Hero, ZoneKind::Special}, kHeroBuff{Side::Hero, ZoneKind::Buff},
    kHeroWait{Side::Hero, ZoneKind::Wait}, kHeroDismiss{Side::Hero, ZoneKind::Dismiss},
    kHeroPlay{Side::Hero, ZoneKind::Play}, kHeroHand{Side::Hero, ZoneKind::Hand};
inline constexpr ZoneId kOpponentSpecial{Side::Opponent, ZoneKind::Special},
    kOpponentBuff{Side::Opponent, ZoneKind::Buff}, kOpponentWait{Side::Opponent, ZoneKind::Wait},
    kOpponentDismiss{Side::Opponent, ZoneKind::Dismiss}, kOpponentPlay{Side::Opponent, ZoneKind::Play},
    kOpponentHand{Side::Opponent, ZoneKind::Hand};
}  // namespace zones

}  // namespace qv
