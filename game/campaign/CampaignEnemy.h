#pragma once

#include <memory>
#include <string>

#include "core/records/DataMapper.h"
#include "game/records/Avatar.h"

namespace qv {

// An opponent of a campaign quest, with the avatar of the character it plays.
class CampaignEnemy : public DataMapper {
 public:
  explicit CampaignEnemy(const Json& data = Json::object());

  int id = 0;
  std::string code, name, description;
  int level = 0, reward_gold = 0, reward_exp = 0;
  std::string heroCharacterName;       // translated from "characters" by the row's "heroCharacter"
  std::shared_ptr<Avatar> heroAvatar;  // none when the row has no "avatar"
  bool boss = false;
  int environment_id = 0;

  void destroy() override;
};

}  // namespace qv
