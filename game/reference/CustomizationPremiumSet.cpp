/*
 * Loads a premium set from JSON; unlike most records here, it registers no translation, so name
 * stays as delivered.
 */
#include "game/reference/CustomizationPremiumSet.h"

namespace qv {

CustomizationPremiumSet::CustomizationPremiumSet(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  field("image", image);
  field("service_code", service_code);
  field("price", price);
  setData(data, true);
}

}  // namespace qv
