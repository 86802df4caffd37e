#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/value/Json.h"

namespace qv {

class HeroCollisionAvatar;

// The avatar pair a value is routed to: the avatar of the side that carries the value first.
using AvatarPair = std::array<std::shared_ptr<HeroCollisionAvatar>, 2>;

// One entry of the reference data set "attribute_effects": which avatar of the pair (side 0 the
// carrier's own), which sum line, pending (subLine) or final, its colour and its sign.
struct AttributeEntry {
  static constexpr const char* kDataSet = "attribute_effects";
  static constexpr const char* kIconsDataSet = "attribute_effects_icons";

  int side = 0;
  std::string line;
  std::string subLine;
  std::uint32_t color = 0;
  bool add = true;

  // The entry of that code in the set, when it has one with a line.
  static std::optional<AttributeEntry> find(const Json& set, const std::string& code);
  // The application's "attribute_effects" (or "attribute_effects_icons"); an empty object before
  // the reference data is loaded.
  static Json referenceSet(const char* name = kDataSet);
  // A card or combo value as a whole number; texts of numbers count, anything else is 0.
  static int wholeValue(const Json& value);

  int signedValue(int value) const { return add ? value : -value; }
  // Adds the signed value to the line of the avatar at `side`.
  void route(const AvatarPair& avatars, int value) const;
};

}  // namespace qv
