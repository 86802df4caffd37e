/*
 * Loads a card class from JSON, with name and description translated by code from "card_classes".
 */
#include "game/reference/CardClass.h"

namespace qv {

CardClass::CardClass(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  field("description", description);
  setMultilang("card_classes", "code", {"name", "description"});
  setData(data, true);
}

}  // namespace qv
