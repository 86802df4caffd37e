#include "game/GameRegistration.h"

#include "core/app/AppManager.h"
#include "core/app/SignedInUser.h"
#include "core/router/PushServices.h"
#include "core/storage/StorageManager.h"
#include "game/finder/QuickGame.h"
#include "game/finder/SimpleFinders.h"
#include "game/finder/TournamentFinder.h"
#include "game/finder/TutorialFinder.h"
#include "game/manager/GameLoader.h"
#include "game/manager/GameManager.h"
#include "game/records/User.h"
#include "game/service/Play.h"
#include "game/starter/StarterHooks.h"
#include "game/starter/TutorialGameStarter.h"
#include "game/tutorial/TutorialManager.h"

namespace qv {

void GameRegistration::install() {
  // The signed-in user is held as the game's typed record.
  SignedInUser::registerFactory([](const Json& row) { return std::make_shared<User>(row); });
  // The "play" pushes reach the battle manager and the finders through the play service.
  PushServices::define(Play::FULL_NAME, Play::handlers());
  auto& managers = AppManager::managers();
  // The start order creates the battle manager first, then the loader, then the finders.
  using Role = ManagerRegistry::Role;
  managers.define<GameManager>(Role::GameManager, [] { return GameManager::create(); });
  managers.define<GameLoader>(Role::GameLoader, [] {
    return std::make_shared<GameLoader>(AppManager::managers().get<GameManager>());
  });
  managers.define<QuickGame>(Role::QuickGameFinder, [] {
    auto& m = AppManager::managers();
    return std::make_shared<QuickGame>(m.get<GameManager>(), m.get<GameLoader>());
  });
  managers.define<TournamentFinder>(Role::TournamentGameFinder, [] {
    auto& m = AppManager::managers();
    return std::make_shared<TournamentFinder>(m.get<GameManager>(), m.get<GameLoader>());
  });
  managers.define<TutorialManager>(Role::TutorialManager, [] {
    return std::make_shared<TutorialManager>(AppManager::managers().get<StorageManager>());
  });
  // The starters' finders: each kind's finder, made the battle manager's current one by its starter.
  auto& starters = StarterHooks::hooks();
  starters.tutorialFinder = [] { return std::make_shared<TutorialFinder>(); };
  starters.aiFinder = [] { return std::make_shared<AiFinder>(); };
  starters.campaignQuestFinder = [] { return std::make_shared<CampaignQuestFinder>(); };
  starters.campaignSideQuestFinder = [] { return std::make_shared<CampaignSideQuestFinder>(); };
  starters.campaignRandomFinder = [] { return std::make_shared<CampaignRandomFinder>(); };
  auto& screens = AppManager::instance().startUpScreens();
  screens.initGame = [] {
    if (auto manager = AppManager::managers().get<GameManager>()) manager->init();
  };
  // The server signed the client out: nothing of the old session may linger.
  screens.resetGame = [] {
    auto& m = AppManager::managers();
    if (auto tips = m.get<TutorialManager>()) tips->reset();
    if (auto manager = m.get<GameManager>()) manager->reset();
    if (auto finder = m.get<TournamentFinder>()) finder->reset();
    TutorialGameStarter::tutorialStarted = false;
  };
  screens.battleRunning = [] {
    auto manager = AppManager::managers().get<GameManager>();
    return manager && manager->gameRunning();
  };
}

}  // namespace qv
