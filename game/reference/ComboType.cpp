/*
 * Loads a combo type from JSON, its name translated by code from "comboTypes".
 */
#include "game/reference/ComboType.h"

namespace qv {

ComboType::ComboType(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  setMultilang("comboTypes", "code", {"name"});
  setData(data, true);
}

}  // namespace qv
