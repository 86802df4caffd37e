/*
 * Dresses a pin with the random-enemy skin and a fixed tip.
 */
#include "play/campaign/map/RandomEnemyPin.h"

namespace qv {

RandomEnemyPin::RandomEnemyPin(const Config& config) : MapPin(config) {
  dress(kSkin, nameFor("randomPin", config.params), "tip_campaign_random_enemy_pin");
}

}  // namespace qv
