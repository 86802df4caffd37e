/*
 * Loads a combo size from JSON; it has no id, so code identifies it.
 */
#include "game/reference/ComboSize.h"

namespace qv {

ComboSize::ComboSize(const Json& data) {
  field("code", code);
  field("name", name);
  setMultilang("comboSizes", "code", {"name"});
  setData(data, true);
}

}  // namespace qv
