/*
 * Loads a hero's deck from JSON and builds its display label from the loaded values.
 */
#include "game/reference/HeroDeck.h"

namespace qv {

HeroDeck::HeroDeck(const Json& data) {
  field("id", id);
  field("hero_id", hero_id);
  field("num", num);
  field("name", name);
  field("card_count", card_count);
  setData(data, true);
}

std::string HeroDeck::label() const {
  // An unnamed deck with num 2 and 30 cards reads "2 (30)".
  return (name.empty() ? std::to_string(num) : name) + " (" + std::to_string(card_count) + ")";
}

}  // namespace qv
