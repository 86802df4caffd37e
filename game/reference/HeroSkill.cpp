/*
 * Loads a skill from JSON, with plain values bound directly and the nested lists turned into
 * records by hooks, which are registered before setData so that the first load already passes
 * through them.
 */
#include "game/reference/HeroSkill.h"

namespace qv {

HeroSkill::HeroSkill(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  field("description", description);
  field("level", level);
  field("next_level", next_level);
  field("gold_price", gold_price);
  field("time_minutes", time_minutes);
  field("level_requirement", level_requirement);
  field("training", training);
  field("remain_minutes", remain_minutes);
  hook("levels", [this](const Json& rows) {
    // Clearing first makes a repeated load replace the levels; a value that is no array leaves
    // none.
    levels.clear();
    if (rows.is_array())
      for (const auto& row : rows) levels.push_back(std::make_shared<HeroSkillLevel>(row));
  });
  hook("attributes", [this](const Json& rows) { attributes = HeroSkillLevel::attributesOf(rows); });
  setMultilang("skills", "code", {"name", "description"});
  setData(data, true);
}

}  // namespace qv
