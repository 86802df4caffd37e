/*
 * Puts the training camp on the map and starts a training battle when it is clicked.
 */
#include "play/campaign/map/TentPin.h"

#include "core/app/AppManager.h"
#include "core/section/PageNames.h"
#include "game/campaign/Campaign.h"
#include "game/manager/GameManager.h"
#include "game/starter/TrainingGameStarter.h"

namespace qv {

TentPin::TentPin(const TentConfig& config) : MapPin(config), campaign_(config.campaign) {
  dress(kSkin, "tentPin", "tip_campaign_training_camp_pin");
}

// The pin's own callback runs first. The campaign is set before the battle starts, and one the
// manager already holds is left alone.
void TentPin::clicked() {
  MapPin::clicked();
  auto manager = AppManager::managers().get<GameManager>();
  if (manager && !manager->campaign) manager->campaign = campaign_;
  TrainingGameStarter::create({.returnToPageName = PageNames::kCampaignPage})->start();
}

void TentPin::destroy() {
  campaign_.reset();
  MapPin::destroy();
}

}  // namespace qv
