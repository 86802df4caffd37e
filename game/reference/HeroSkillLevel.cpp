/*
 * Loads a skill level from JSON, building its effects through a hook, and words its training time
 * in the current language. HeroSkill uses the same list builder for its own attributes.
 */
#include "game/reference/HeroSkillLevel.h"

#include "core/lang/LanguageTable.h"
#include "core/lang/TextSource.h"

namespace qv {

HeroSkillLevel::HeroSkillLevel(const Json& data) {
  field("level", level);
  field("level_requirement", level_requirement);
  field("time_minutes", time_minutes);
  field("gold_price", gold_price);
  hook("attributes", [this](const Json& rows) { attributes = attributesOf(rows); });
  setData(data, true);
}

std::vector<std::shared_ptr<HeroSkillAttribute>> HeroSkillLevel::attributesOf(const Json& rows) {
  std::vector<std::shared_ptr<HeroSkillAttribute>> made;
  // Anything but an array, null included, gives an empty list.
  if (rows.is_array())
    for (const auto& row : rows) made.push_back(std::make_shared<HeroSkillAttribute>(row));
  return made;
}

std::string HeroSkillLevel::formatedTime() const {
  // 1530 minutes make 25 hours, so 1 day, 1 hour and 30 minutes; 90 minutes make 0 days, 1 hour
  // and 30 minutes and take the shorter format.
  const int hours = time_minutes / 60;
  const int days = hours / 24;
  const int hoursOfDay = hours - days * 24;
  const int minutes = time_minutes - hours * 60;
  auto source = TextSource::current();
  // Without a text source there is no format to fill, so the result is empty.
  if (!source) return {};
  if (days > 0)
    return LanguageTable::format(Json(source->text("time_remaining_format_day_hour_minute")),
                                 {Json(days), Json(hoursOfDay), Json(minutes)});
  return LanguageTable::format(Json(source->text("time_remaining_format_hour_minute")),
                               {Json(hoursOfDay), Json(minutes)});
}

}  // namespace qv
