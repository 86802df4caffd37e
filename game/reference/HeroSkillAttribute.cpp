/*
 * Loads one skill effect from JSON, with name and description translated by code from
 * "skill_attributes"; skills and their levels share this record.
 */
#include "game/reference/HeroSkillAttribute.h"

namespace qv {

HeroSkillAttribute::HeroSkillAttribute(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  field("description", description);
  field("value", value);
  setMultilang("skill_attributes", "code", {"name", "description"});
  setData(data, true);
}

}  // namespace qv
