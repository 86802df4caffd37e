#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/DataMapper.h"
#include "game/reference/HeroSkillAttribute.h"

namespace qv {

// One level of a trainable skill: its requirement, training time, price and effects.
class HeroSkillLevel : public DataMapper {
 public:
  explicit HeroSkillLevel(const Json& data = Json::object());

  int level = 0, level_requirement = 0, time_minutes = 0, gold_price = 0;
  std::vector<std::shared_ptr<HeroSkillAttribute>> attributes;

  // The training time as "time_remaining_format_day_hour_minute" (days, hours, minutes) or, under
  // a day, "time_remaining_format_hour_minute" (hours, minutes).
  std::string formatedTime() const;
  // The records of a row's list of attribute objects.
  static std::vector<std::shared_ptr<HeroSkillAttribute>> attributesOf(const Json& rows);
};

}  // namespace qv
