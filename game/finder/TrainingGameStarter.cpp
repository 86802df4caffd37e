/*
 * Asks the server for the active characters, then builds an AI finder from the reply, makes it the
 * battle manager's finder and starts its search.
 */
#include "game/finder/TrainingGameStarter.h"

#include "core/app/AppManager.h"
#include "game/finder/AiFinder.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "game/service/Play.h"

namespace qv {

void TrainingGameStarter::start() {
  auto manager = AppManager::managers().get<GameManager>();
  if (!manager || !manager->hero()) return;
  const int heroId = manager->hero()->id;
  const std::string returnPage = config_.returnToPageName;
  Play::call("play.getActiveCharacters", Json::object(), [heroId, returnPage](const Json& characters) {
    // Looked up again because the manager may be gone by the time the reply comes; the lambda
    // holds copies, so it doesn't need the starter either.
    auto manager = AppManager::managers().get<GameManager>();
    if (!manager) return;
    // Stays 0 when the list is empty or its first entry has no id.
    int characterId = 0;
    if (characters.is_array() && !characters.empty() && characters[0].is_object())
      characterId = characters[0].value("id", 0);
    auto finder = std::make_shared<AiFinder>();
    if (!returnPage.empty()) finder->returnToPageName = returnPage;
    manager->setFinder(finder);
    finder->find(Params{
        {"heroId", heroId}, {"difficulty", std::string(kDefaultDifficulty)}, {"characterId", characterId}});
  });
}

}  // namespace qv
