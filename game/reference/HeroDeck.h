#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// One named collector deck of a hero: its number and how many cards it holds.
class HeroDeck : public DataMapper {
 public:
  explicit HeroDeck(const Json& data = Json::object());

  int id = 0;
  int hero_id = 0;
  int num = 0;
  std::string name;  // may be empty: the deck is then known by its number
  int card_count = 0;

  // The name, or the number when there is none, then the card count in parentheses.
  std::string label() const;
};

}  // namespace qv
