/*
 * Binds the keys of a training pack first, then loads the JSON into them.
 */
#include "game/reference/TrainingPack.h"

namespace qv {

TrainingPack::TrainingPack(const Json& data) {
  field("id", id);
  field("code", code);
  field("price", price);
  field("exp", exp);
  field("size", size);
  setData(data, true);
}

}  // namespace qv
