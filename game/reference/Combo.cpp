/*
 * Loads a combo from JSON, translating name and description by code, while attributes stay raw
 * JSON for their reader to interpret.
 */
#include "game/reference/Combo.h"

namespace qv {

Combo::Combo(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  field("description", description);
  field("level", level);
  field("attributes", attributes);
  setMultilang("combos", "code", {"name", "description"});
  setData(data, true);
}

}  // namespace qv
