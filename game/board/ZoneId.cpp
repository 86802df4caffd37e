/*
 * Converts zones to and from their wire names, which join a side's prefix and the kind's code with
 * its first letter raised. The parsing and the writing share the same prefixes and codes, so a
 * written name parses back to its zone.
 */
#include "game/board/ZoneId.h"

#include <cctype>

namespace qv {

namespace {
constexpr std::string_view kHero = "hero", kOpponent = "opponent";
// In the order of ZoneKind, whose value is the index here.
constexpr std::array<std::string_view, 6> kCodes = {"special", "buff", "wait", "dismiss", "play", "hand"};
}  // namespace

const std::array<ZoneKind, 6>& ZoneId::kinds() {
  static constexpr std::array<ZoneKind, 6> all = {ZoneKind::Special, ZoneKind::Buff, ZoneKind::Wait,
                                                  ZoneKind::Dismiss, ZoneKind::Play, ZoneKind::Hand};
  return all;
}

std::string_view ZoneId::code(ZoneKind kind) {
  return kCodes[static_cast<std::size_t>(kind)];
}

std::optional<ZoneKind> ZoneId::parseCode(std::string_view code) {
  for (ZoneKind kind : kinds())
    if (ZoneId::code(kind) == code) return kind;
  return std::nullopt;
}

std::optional<ZoneId> ZoneId::parse(std::string_view wireName) {
  for (auto [prefix, side] : {std::pair{kHero, Side::Hero}, std::pair{kOpponent, Side::Opponent}}) {
    // A bare "hero" has no kind after the prefix and ends up as no zone.
    if (!wireName.starts_with(prefix) || wireName.size() == prefix.size()) continue;
    std::string code(wireName.substr(prefix.size()));
    // The kind follows with a capital: "heroHand", never "herohand".
    if (!std::isupper(static_cast<unsigned char>(code[0]))) return std::nullopt;
    // Only the first letter is lowered: "heroHand" gives "hand" and matches, "heroHAND" gives
    // "hAND" and does not.
    code[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(code[0])));
    if (auto kind = parseCode(code)) return ZoneId{side, *kind};
    return std::nullopt;
  }
  return std::nullopt;
}

std::string ZoneId::wireName() const {
  std::string name(side == Side::Hero ? kHero : kOpponent);
  std::string_view kindCode = code(kind);
  name += static_cast<char>(std::toupper(static_cast<unsigned char>(kindCode[0])));
  name += kindCode.substr(1);
  return name;
}

}  // namespace qv
