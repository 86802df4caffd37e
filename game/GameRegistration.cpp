#include "game/GameRegistration.h"

#include "core/app/AppManager.h"
#include "game/finder/QuickGame.h"
#include "game/finder/TournamentFinder.h"
#include "game/manager/GameLoader.h"
#include "game/manager/GameManager.h"
#include "game/tutorial/TutorialManager.h"

namespace qv {

void GameRegistration::install() {
  auto& managers = AppManager::managers();
  // The start order creates the battle manager first, then the loader, then the finders.
  managers.gameManager.factory = [] { return GameManager::create(); };
  managers.gameLoader.factory = [] {
    return std::make_shared<GameLoader>(AppManager::managers().gameManager.instance);
  };
  managers.quickGameFinder.factory = [] {
    auto& m = AppManager::managers();
    return std::make_shared<QuickGame>(m.gameManager.instance, m.gameLoader.instance);
  };
  managers.tournamentGameFinder.factory = [] {
    auto& m = AppManager::managers();
    return std::make_shared<TournamentFinder>(m.gameManager.instance, m.gameLoader.instance);
  };
  managers.tutorialManager.factory = [] {
    return std::make_shared<TutorialManager>(AppManager::managers().storageManager.instance);
  };
}

}  // namespace qv
