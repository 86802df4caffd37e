#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// One buyable stat: code names the hero field it raises; one step of upgrade costs cost stat points.
class HeroStat : public DataMapper {
 public:
  explicit HeroStat(const Json& data = Json::object());

  int id = 0;
  std::string code;
  std::string name;
  std::string description;
  double cost = 0;
  double upgrade = 0;
};

}  // namespace qv
