/*
 * Loads an achievement from JSON, with name and description translated by code from
 * "achievements", and turns its image path into a bitmap through RecordPicture on each request.
 */
#include "game/reference/Achievement.h"

#include "game/records/RecordPicture.h"
#include "platform/display/Bitmap.h"

namespace qv {

Achievement::Achievement(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  field("description", description);
  field("game_services_id", game_services_id);
  field("image", image);
  setMultilang("achievements", "code", {"name", "description"});
  setData(data, true);
}

std::shared_ptr<Bitmap> Achievement::getAchievementImage() const {
  return RecordPicture::of(image);
}

}  // namespace qv
