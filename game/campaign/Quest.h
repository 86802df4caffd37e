#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/records/DataMapper.h"
#include "game/campaign/CampaignEnemy.h"
#include "game/card/Card.h"

namespace qv {

// A quest of a campaign: its texts (format texts taking the hero's name), rewards, reward card,
// the enemies open now and those still locked. The quest owns its enemies and its reward card.
class Quest : public DataMapper {
 public:
  explicit Quest(const Json& data = Json::object());

  int id = 0;
  std::string code, name, description, complete_description;
  int reward_exp = 0, reward_gold = 0;
  std::shared_ptr<Card> rewardCard;  // none when the row has none
  bool completed = false;
  std::vector<std::shared_ptr<CampaignEnemy>> enemies;
  std::vector<std::shared_ptr<CampaignEnemy>> lockedEnemies;

  void destroy() override;
};

}  // namespace qv
