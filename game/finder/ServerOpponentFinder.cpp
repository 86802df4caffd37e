/*
 * Sends the one request that its Search describes and, once a game is found, loads both sides'
 * avatars before calling readyToLoad. Starters call startSearch, which sets up that chain; find
 * alone only sends the request.
 */
#include "game/finder/ServerOpponentFinder.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "game/finder/GameFinderEvent.h"
#include "game/manager/GameManager.h"
#include "game/records/Avatar.h"
#include "game/records/Hero.h"
#include "game/service/Play.h"

namespace qv {

ServerOpponentFinder::ServerOpponentFinder(Search search) : search_(std::move(search)) {}

ServerOpponentFinder::ServerOpponentFinder(Search search, std::shared_ptr<GameManager> manager,
                                           std::shared_ptr<GameLoader> loader)
    : GameFinder(std::move(manager), std::move(loader)), search_(std::move(search)) {}

// Does not call GameFinder::find, so the base's search handling is not run. For training the data
// holds heroId, difficulty and characterId.
void ServerOpponentFinder::find(const Params& options) {
  Json data = Json::object();
  if (search_.withHero) {
    auto manager = gameManager();
    data["heroId"] = manager && manager->hero() ? manager->hero()->id : 0;
  }
  // Options that are not listed are dropped, and listed ones that are missing are left out rather
  // than sent empty.
  for (const auto& key : search_.optionKeys)
    if (options.has(key)) data[key] = options.toJson()[key];
  if (!search_.command.empty())
    Play::command(search_.command, data);
  else
    Play::send({{"action", search_.action}, {"data", data}});
}

void ServerOpponentFinder::startSearch(const Params& options) {
  // Subscribed before the request goes out, so the found notice cannot be missed.
  foundListener_ = on(GameFinderEvent::ON_GAME_FOUND, [this](GameFinderEvent&) { preloadAvatarsThenLoad(); });
  find(options);
}

void ServerOpponentFinder::preloadAvatarsThenLoad() {
  auto manager = gameManager();
  auto library = AppManager::managers().get<ImageLibrary>();
  // Without a manager or library there is nothing to preload, and waiting would block the game.
  if (!manager || !library) {
    readyToLoad();
    return;
  }
  std::vector<std::string> pictures;
  for (const auto& side : {manager->hero(), manager->opponent()})
    if (side && side->heroAvatar)
      for (const auto& path : side->heroAvatar->getImageUrls()) pictures.push_back(path);
  std::weak_ptr<GameFinder> self = weak_from_this();
  library->loadMore(pictures, [self] {
    auto finder = self.lock();
    // The pictures may arrive after the finder was destroyed or stopped, and then the game must
    // not load.
    if (finder && !finder->destroyed() && !finder->stopped) finder->readyToLoad();
  });
}

}  // namespace qv
