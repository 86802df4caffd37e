/*
 * Runs the server-opponent search with the tutorial command and without a hero, and puts the
 * battle manager in tutorial mode. Both constructors settle the return page at once, so it follows
 * the hero list as it stands at construction.
 */
#include "game/finder/TutorialFinder.h"

#include "core/app/AppManager.h"
#include "core/section/PageNames.h"
#include "game/manager/GameManager.h"

namespace qv {

namespace {
const ServerOpponentFinder::Search kTutorialSearch{.command = "findTutorialGame", .withHero = false};
}

TutorialFinder::TutorialFinder() : ServerOpponentFinder(kTutorialSearch) {
  chooseReturnPage();
}

TutorialFinder::TutorialFinder(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader)
    : ServerOpponentFinder(kTutorialSearch, std::move(manager), std::move(loader)) {
  chooseReturnPage();
}

void TutorialFinder::chooseReturnPage() {
  groupChatName = "@lobby";
  auto manager = gameManager();
  // Without a manager the hero list can't be checked, so the single-play page is chosen.
  if (AppManager::switches().isNewRegistration && manager && manager->heroList().empty()) {
    returnToPageName = PageNames::kChooseRace;
    returnToPageParams = Params{{"redirectOnHeroCreate", PageNames::kSinglePlayPage}};
  } else {
    returnToPageName = PageNames::kSinglePlayPage;
  }
}

void TutorialFinder::find(const Params& options) {
  if (auto manager = gameManager()) manager->tutorialMode = true;
  ServerOpponentFinder::find(options);
}

void TutorialFinder::gameFound(const Json& data) {
  GameFinder::gameFound(data);
  // Set again after the base handling, so the mode holds whatever that step did to it.
  if (auto manager = gameManager()) manager->tutorialMode = true;
}

}  // namespace qv
