#include "game/reference/HeroDeck.h"

namespace qv {

HeroDeck::HeroDeck(const Json& data) {
  field("id", id);
  field("hero_id", hero_id);
  field("num", num);
  field("name", name);
  field("card_count", card_count);
  setData(data, true);
}

}  // namespace qv
