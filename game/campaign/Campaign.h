#pragma once

#include <memory>
#include <string>

#include "core/records/DataMapper.h"

namespace qv {

class Bitmap;

// One campaign a hero plays through. The descriptions are format texts taking the hero's name
// (the prologue and, once completed, the epilogue).
class Campaign : public DataMapper {
 public:
  explicit Campaign(const Json& data = Json::object());

  int id = 0, campaign_map_id = 0;
  std::string code, name, description, complete_description, image;
  bool completed = false, previous_campaign_completed = false;
  std::string previous_campaign_code;
  std::string previousCampaignName;  // empty when the language has no name for it
  int campaign_instance_id = 0;
  std::string valign;
  int reward_gold = 0;

  std::shared_ptr<Bitmap> getBitmap() const;
};

}  // namespace qv
