/*
 * Carries a game against the AI from the wait box to the pre-battle loader. A subclass shows the
 * box, installs a finder and starts listening; the found event then loads the avatar pictures, and
 * their completion tells the finder the player is ready. The finder is held only weakly here, so
 * each later step has to lock it again.
 */
#include "game/starter/AIGameStarter.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "game/finder/GameFinder.h"
#include "game/finder/GameFinderEvent.h"
#include "game/manager/GameManager.h"
#include "game/records/Avatar.h"
#include "game/records/Hero.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

std::vector<std::string> avatarPictures(const std::shared_ptr<Hero>& hero) {
  if (!hero || !hero->heroAvatar) return {};
  return hero->heroAvatar->getImageUrls();
}

}  // namespace

AIGameStarter::~AIGameStarter() {
  found_.cancel();
}

std::shared_ptr<GameManager> AIGameStarter::gameManager() const {
  return AppManager::managers().get<GameManager>();
}

void AIGameStarter::aiPreloader() {
  closeProgress();
  ProgressWindow::Config config;
  config.heading = ClipUtil::languageText(kWaitHeading);
  config.closeOnDisconnect = true;
  progress_ = ProgressWindow::create(config);
  progress_->render();
}

void AIGameStarter::closeProgress() {
  // The member is emptied before the window closes, so a nested call finds nothing left to close.
  if (auto window = std::exchange(progress_, nullptr); window && !window->closed()) window->close();
}

bool AIGameStarter::install(std::shared_ptr<GameFinder> finder) {
  auto manager = gameManager();
  if (!finder || !manager) {
    closeProgress();
    return false;
  }
  // The weak reference must be taken before the move below empties the pointer; the manager's copy
  // is the one that keeps the finder alive.
  finder_ = finder;
  manager->setFinder(std::move(finder));
  return true;
}

void AIGameStarter::listenAndFind(const Params& params, bool holdSelf) {
  auto finder = finder_.lock();
  if (!finder) return;
  handled_ = false;
  std::shared_ptr<AIGameStarter> held = holdSelf ? shared_from_this() : nullptr;
  std::weak_ptr<AIGameStarter> weak = weak_from_this();
  // Subscribed before find(), so a game found during that call is still heard. handled_ makes a
  // repeated event harmless until the next start resets it.
  found_ = finder->on(GameFinderEvent::ON_GAME_FOUND, [held, weak](GameFinderEvent& event) {
    auto self = weak.lock();
    if (self && !self->handled_) self->onFoundGame(event);
  });
  finder->find(params);
}

void AIGameStarter::onFoundGame(GameFinderEvent& event) {
  handled_ = true;
  auto manager = gameManager();
  // An opponent without an avatar still gets its battle: only the own hero's pictures are
  // loaded, so the player is never left waiting while the server runs the game.
  std::vector<std::string> paths = avatarPictures(event.hero);
  for (auto& path : avatarPictures(manager ? manager->hero() : nullptr)) paths.push_back(std::move(path));
  // Keeps the starter alive until the pictures are in, whichever way it was held before.
  auto keep = shared_from_this();
  auto library = AppManager::managers().get<ImageLibrary>();
  if (!library || paths.empty()) {
    opponentAvatarLoadComplete();
    return;
  }
  library->loadMore(paths, [keep] { keep->opponentAvatarLoadComplete(); });
}

void AIGameStarter::opponentAvatarLoadComplete() {
  // Locked before finder_ may be reset below, since readyToLoad() still needs it.
  auto finder = finder_.lock();
  if (forgetsWhenReady()) {
    closeProgress();
    finder_.reset();
  } else if (progress_ && !progress_->closed()) {
    progress_->close();
  }
  if (finder && !finder->destroyed()) finder->readyToLoad();
}

}  // namespace qv
