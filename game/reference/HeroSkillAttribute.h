#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// One effect of a skill or of one of its levels.
class HeroSkillAttribute : public DataMapper {
 public:
  explicit HeroSkillAttribute(const Json& data = Json::object());

  int id = 0;
  std::string code;
  std::string name;
  std::string description;
  int value = 0;
};

}  // namespace qv
