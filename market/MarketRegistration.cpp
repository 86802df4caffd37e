#include "market/MarketRegistration.h"

#include "core/app/AppManager.h"
#include "game/hero/HeroChooser.h"
#include "game/starter/StarterHooks.h"
#include "market/gamble/GambleManager.h"
#include "market/purchase/PurchaseWindowSmall.h"

namespace qv {

void MarketRegistration::install() {
  AppManager::managers().define<GambleManager>(ManagerRegistry::Role::GambleManager,
                                               [] { return std::make_shared<GambleManager>(); });
  HeroChooser::listen([](const std::shared_ptr<Hero>&) {
    if (auto gamble = AppManager::managers().get<GambleManager>()) gamble->selectHero();
  });
  // The starters' purchases in gold (the campaign's bribe) open the small purchase window.
  StarterHooks::hooks().purchaseInGold = [](const std::shared_ptr<Hero>& hero, const Json& params,
                                            std::function<void(const Json&)> complete) {
    PurchaseWindowSmall::Config config;
    config.hero = hero;
    config.purchase = params;
    config.complete = std::move(complete);
    PurchaseWindowSmall::create(config)->render();
  };
}

}  // namespace qv
