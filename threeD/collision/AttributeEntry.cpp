/*
 * Turns loosely typed reference data into entries that say where a card value goes, and sends
 * values there. Bad or missing fields fall back to defaults, and only an entry without a line is
 * refused.
 */
#include "threeD/collision/AttributeEntry.h"

#include <cmath>

#include "core/app/AppManager.h"
#include "core/data/DataRepository.h"
#include "threeD/collision/HeroCollisionAvatar.h"

namespace qv {

std::optional<AttributeEntry> AttributeEntry::find(const Json& set, const std::string& code) {
  if (!set.is_object()) return std::nullopt;
  auto it = set.find(code);
  if (it == set.end() || !it->is_object()) return std::nullopt;
  const Json& data = *it;
  AttributeEntry entry;
  // Anything but 1 becomes 0, so the side is a valid index into the pair of avatars.
  entry.side = wholeValue(data.value("side", Json(0))) == 1 ? 1 : 0;
  if (data.contains("line") && data["line"].is_string()) entry.line = data["line"];
  if (data.contains("subLine") && data["subLine"].is_string()) entry.subLine = data["subLine"];
  const Json rawColor = data.value("color", Json(0));
  const double color = rawColor.is_number() ? rawColor.get<double>() : 0;
  // A negative, too large or NaN colour fails the test and becomes black.
  entry.color = color >= 0 && color <= 0xFFFFFF ? static_cast<std::uint32_t>(color) : 0;
  entry.add = isTruthy(data.value("add", Json(true)));
  if (entry.line.empty()) return std::nullopt;
  return entry;
}

Json AttributeEntry::referenceSet(const char* name) {
  auto data = AppManager::managers().get<DataRepository>();
  Json set = data ? data->getData(name) : Json();
  return set.is_object() ? set : Json::object();
}

// Fractions are cut off, and a text counts up to its first character that is not part of the
// number: "12.7" gives 12, "3x" gives 3, "abc" gives 0.
int AttributeEntry::wholeValue(const Json& value) {
  double number = 0;
  if (value.is_number()) {
    number = value.get<double>();
  } else if (value.is_string()) {
    try {
      number = std::stod(value.get<std::string>());
    } catch (...) {
      number = 0;
    }
  }
  // Must come before the cast, since converting a double outside the range of int is undefined.
  if (!std::isfinite(number) || std::abs(number) > 1e9) return 0;
  return static_cast<int>(number);
}

void AttributeEntry::route(const AvatarPair& avatars, int value) const {
  // A missing avatar simply drops the value.
  if (const auto& avatar = avatars[side]) avatar->updateValue(line, subLine, color, signedValue(value));
}

}  // namespace qv
