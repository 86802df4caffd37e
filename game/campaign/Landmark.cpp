/*
 * Binds a landmark's texts, position and label measures to its row, then loads the row with name
 * and description marked for translation.
 */
#include "game/campaign/Landmark.h"

namespace qv {

Landmark::Landmark(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  field("description", description);
  field("x", x);
  field("y", y);
  field("label_size", label_size);
  field("label_x", label_x);
  field("label_y", label_y);
  setMultilang("landmarks", "code", {"name", "description"});
  setData(data, true);
}

}  // namespace qv
