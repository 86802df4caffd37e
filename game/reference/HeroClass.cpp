/*
 * Loads a hero class from JSON, its name translated by code from "classes".
 */
#include "game/reference/HeroClass.h"

namespace qv {

HeroClass::HeroClass(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  setMultilang("classes", "code", {"name"});
  setData(data, true);
}

}  // namespace qv
