/*
 * Reuses QuestEnemyPin's construction with side-quest skins and name.
 */
#include "play/campaign/map/SideQuestEnemyPin.h"

namespace qv {

SideQuestEnemyPin::SideQuestEnemyPin(const Config& config)
    : QuestEnemyPin(config, kSkin, kBossSkin, "sideQuestPin") {}

}  // namespace qv
