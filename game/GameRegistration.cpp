#include "game/GameRegistration.h"

#include "core/app/AppManager.h"
#include "core/app/SignedInUser.h"
#include "core/build/Controllers.h"
#include "game/finder/QuickGame.h"
#include "game/finder/TournamentFinder.h"
#include "game/finder/TutorialGameStarter.h"
#include "game/manager/GameLoader.h"
#include "game/manager/GameManager.h"
#include "game/records/User.h"
#include "game/service/Play.h"
#include "game/tutorial/TutorialManager.h"

namespace qv {

void GameRegistration::install() {
  // The signed-in user is held as the game's typed record.
  SignedInUser::registerFactory([](const Json& row) { return std::make_shared<User>(row); });
  // The "play" pushes reach the battle manager and the finders through the play service.
  Controllers::provide(Play::FULL_NAME, &Play::handlers);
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
  auto& screens = AppManager::instance().startUpScreens();
  screens.initGame = [] {
    if (auto manager = AppManager::managers().gameManager.instance) manager->init();
  };
  // The server signed the client out: nothing of the old session may linger.
  screens.resetGame = [] {
    auto& m = AppManager::managers();
    if (m.tutorialManager.instance) m.tutorialManager.instance->reset();
    if (m.gameManager.instance) m.gameManager.instance->reset();
    if (m.tournamentGameFinder.instance) m.tournamentGameFinder.instance->reset();
    TutorialGameStarter::tutorialStarted = false;
  };
}

}  // namespace qv
