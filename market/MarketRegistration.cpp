#include "market/MarketRegistration.h"

#include "core/app/AppManager.h"
#include "game/hero/HeroChooser.h"
#include "market/gamble/GambleManager.h"

namespace qv {

void MarketRegistration::install() {
  AppManager::managers().define<GambleManager>(ManagerRegistry::Role::GambleManager,
                                               [] { return std::make_shared<GambleManager>(); });
  HeroChooser::listen([](const std::shared_ptr<Hero>&) {
    if (auto gamble = AppManager::managers().get<GambleManager>()) gamble->selectHero();
  });
}

}  // namespace qv
