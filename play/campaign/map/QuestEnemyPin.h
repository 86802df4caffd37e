#pragma once

#include <memory>

#include "play/campaign/map/MapPin.h"

namespace qv {

class CampaignEnemy;

// A quest enemy: its boss or ordinary marker, its name in the tool tip.
class QuestEnemyPin : public MapPin {
 public:
  static constexpr const char* kSkin = "QuestEnemyPin";
  static constexpr const char* kBossSkin = "QuestBossPin";
  explicit QuestEnemyPin(const Config& config);
  const std::shared_ptr<CampaignEnemy>& enemy() const { return enemy_; }
  void destroy() override;

 protected:
  QuestEnemyPin(const Config& config, const char* skin, const char* bossSkin, const char* name);

 private:
  std::shared_ptr<CampaignEnemy> enemy_;
};

}  // namespace qv
