#pragma once

#include <memory>

#include "play/campaign/map/QuestEnemyPin.h"

namespace qv {

// A side-quest enemy: markers of its own, chosen the same way.
class SideQuestEnemyPin : public QuestEnemyPin {
 public:
  static constexpr const char* kSkin = "SideQuestEnemyPin";
  static constexpr const char* kBossSkin = "SideQuestBossPin";
  explicit SideQuestEnemyPin(const Config& config);
};

}  // namespace qv
