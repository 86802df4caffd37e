/*
 * Binds the keys of a card pack first, then loads the JSON into them.
 */
#include "game/reference/CardPack.h"

namespace qv {

CardPack::CardPack(const Json& data) {
  field("id", id);
  field("code", code);
  field("price", price);
  field("size", size);
  field("quality", quality);
  setData(data, true);
}

}  // namespace qv
