#pragma once

#include <memory>
#include <string>

#include "core/records/DataMapper.h"
#include "game/records/Avatar.h"

namespace qv {

// A hero as the pre-battle screens show it: name, character name, level and avatar. The stats,
// slots, decks and battle counters join it with the game records.
class Hero : public DataMapper {
 public:
  explicit Hero(const Json& data = Json::object());

  int id = 0;
  std::string name;
  std::string character_name;
  int level = 0;
  std::shared_ptr<Avatar> avatar = std::make_shared<Avatar>();
};

}  // namespace qv
