/*
 * Starts the tutorial battle with the finder and objective from the hooks. If install() refuses
 * the finder, the start ends with no objective set, no request made and tutorialStarted unchanged.
 */
#include "game/starter/TutorialGameStarter.h"

#include "game/manager/GameManager.h"
#include "game/objective/GameObjective.h"
#include "game/starter/StarterHooks.h"

namespace qv {

std::shared_ptr<TutorialGameStarter> TutorialGameStarter::create() {
  return std::shared_ptr<TutorialGameStarter>(new TutorialGameStarter());
}

void TutorialGameStarter::start() {
  auto& hooks = StarterHooks::hooks();
  aiPreloader();
  if (!install(hooks.tutorialFinder ? hooks.tutorialFinder() : nullptr)) return;
  // An empty objective hook does not stop the start.
  if (auto manager = gameManager(); manager && hooks.tutorialObjective)
    manager->setObjective(hooks.tutorialObjective());
  listenAndFind({});
  tutorialStarted = true;
}

}  // namespace qv
