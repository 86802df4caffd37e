/*
 * Builds a CampaignEnemy from the row and dresses the pin by it. The public constructor passes its
 * own skins to the protected one, which derived kinds call with theirs.
 */
#include "play/campaign/map/QuestEnemyPin.h"

#include "game/campaign/CampaignEnemy.h"

namespace qv {

QuestEnemyPin::QuestEnemyPin(const Config& config) : QuestEnemyPin(config, kSkin, kBossSkin, "questPin") {}

// enemy_ is made first, as its boss flag picks the skin.
QuestEnemyPin::QuestEnemyPin(const Config& config, const char* skin, const char* bossSkin, const char* name)
    : MapPin(config),
      enemy_(std::make_shared<CampaignEnemy>(config.params.is_object() ? config.params : Json::object())) {
  dress(enemy_->boss ? bossSkin : skin, nameFor(name, config.params), "tip_campaign_quest_enemy_pin",
        Json::array({enemy_->name}));
}

void QuestEnemyPin::destroy() {
  if (enemy_) enemy_->destroy();
  enemy_.reset();
  MapPin::destroy();
}

}  // namespace qv
