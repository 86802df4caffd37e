/*
 * Binds the map's members to its row and then loads it; the landmark, enemy and camp rows stay raw
 * JSON for their readers to interpret.
 */
#include "game/campaign/CampaignMap.h"

namespace qv {

CampaignMap::CampaignMap(const Json& data) {
  field("id", id);
  field("code", code);
  field("name", name);
  field("image", image);
  field("questLandmarkCodes", questLandmarkCodes);
  field("landmarks", landmarks);
  field("questEnemies", questEnemies);
  field("sideQuestEnemies", sideQuestEnemies);
  field("randomEnemies", randomEnemies);
  field("trainingCamp", trainingCamp);
  setMultilang("maps", "code", {"name"});
  setData(data, true);
}

}  // namespace qv
