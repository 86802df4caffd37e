/*
 * Loads a tournament from JSON; no translation is registered, and the text dates and numeric times
 * are bound as separate values, neither derived from the other.
 */
#include "game/reference/Tournament.h"

namespace qv {

Tournament::Tournament(const Json& data) {
  field("id", id);
  field("image", image);
  field("name", name);
  field("valign", valign);
  field("joined", joined);
  field("hero_id", hero_id);
  field("finish_date", finish_date);
  field("started_on", started_on);
  field("startTime", startTime);
  field("finishTime", finishTime);
  field("running", running);
  setData(data, true);
}

}  // namespace qv
