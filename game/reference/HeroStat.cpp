/*
 * Loads a buyable stat from JSON, with name and description translated by code; cost and upgrade
 * may be fractional.
 */
#include "game/reference/HeroStat.h"

namespace qv {

HeroStat::HeroStat(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  field("description", description);
  field("cost", cost);
  field("upgrade", upgrade);
  setMultilang("hero_stats", "code", {"name", "description"});
  setData(data, true);
}

}  // namespace qv
