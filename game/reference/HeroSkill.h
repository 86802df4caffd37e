#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/DataMapper.h"
#include "game/reference/HeroSkillAttribute.h"
#include "game/reference/HeroSkillLevel.h"

namespace qv {

// A trainable skill: its level, the next level (0: none further), the price and training time of
// the next level, the hero level it needs, whether training runs and the minutes left.
class HeroSkill : public DataMapper {
 public:
  explicit HeroSkill(const Json& data = Json::object());

  int id = 0;
  std::string code, name, description;
  int level = 0, next_level = 0, gold_price = 0, time_minutes = 0, level_requirement = 0;
  bool training = false;
  int remain_minutes = 0;
  std::vector<std::shared_ptr<HeroSkillLevel>> levels;
  std::vector<std::shared_ptr<HeroSkillAttribute>> attributes;
};

}  // namespace qv
