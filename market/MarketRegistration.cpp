#include "market/MarketRegistration.h"

#include "core/app/AppManager.h"
#include "game/hero/GambleCoolDown.h"
#include "game/hero/HeroChooser.h"
#include "market/gamble/GambleEvent.h"
#include "market/gamble/GambleManager.h"

namespace qv {

void MarketRegistration::install() {
  AppManager::managers().define<GambleManager>(ManagerRegistry::Role::GambleManager, [] {
    auto gamble = std::make_shared<GambleManager>();
    // The hourglass below the market hears every cool-down the notifier announces, for its life.
    for (auto type : {GambleEvent::ON_GAMBLE_TIME_SYNC, GambleEvent::ON_GAMBLE_PLAY})
      gamble->on(type, [](GambleEvent& event) { GambleCoolDown::announce(event.remainSeconds); }).release();
    return gamble;
  });
  HeroChooser::listen([](const std::shared_ptr<Hero>&) {
    if (auto gamble = AppManager::managers().get<GambleManager>()) gamble->selectHero();
  });
}

}  // namespace qv
