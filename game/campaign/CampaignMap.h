#pragma once

#include <string>

#include "core/records/DataMapper.h"

namespace qv {

// The world map of the campaigns: its picture, the quest provinces (code to a flag: green when
// set, red otherwise), and the landmark, enemy and training-camp rows its pins and labels read.
class CampaignMap : public DataMapper {
 public:
  explicit CampaignMap(const Json& data = Json::object());

  int id = 0;
  std::string code, name, image;
  Json questLandmarkCodes = Json::object();
  Json landmarks = Json::array();
  Json questEnemies = Json::array(), sideQuestEnemies = Json::array(), randomEnemies = Json::array();
  Json trainingCamp = Json::object();
};

}  // namespace qv
