/*
 * Starts each kind of game by making its finder the manager's current one and then launching the
 * search. The kinds with a server-provided opponent get a new finder per call and share one
 * helper, while the ranked search reuses the finder the application keeps. Param names given here
 * must match the finder's optionKeys, because its find copies no other options.
 */
#include "game/finder/GameStarts.h"

#include "core/app/AppManager.h"
#include "game/finder/QuickGame.h"
#include "game/finder/SimpleFinders.h"
#include "game/finder/TutorialFinder.h"
#include "game/manager/GameManager.h"

namespace qv {

namespace {

// The finder becomes current before the search is sent, so an answer already meets the right one.
std::shared_ptr<GameFinder> begin(std::shared_ptr<ServerOpponentFinder> finder, const Params& options = {}) {
  if (auto manager = AppManager::managers().get<GameManager>()) manager->setFinder(finder);
  finder->startSearch(options);
  return finder;
}

}  // namespace

std::shared_ptr<QuickGame> GameStarts::quickGame(const std::shared_ptr<Hero>& hero) {
  auto finder = AppManager::managers().get<QuickGame>();
  auto manager = AppManager::managers().get<GameManager>();
  // With either one missing nothing starts, and the result may be null.
  if (!finder || !manager) return finder;
  // Returning here also leaves the battle hero of the running search unchanged.
  if (finder->isSearching) return finder;
  // Must come before the search starts, since startQuickGameSearch reads the heroId from the
  // manager. A null hero keeps the manager's present one.
  if (hero) manager->setBattleHero(hero);
  manager->setFinder(finder);
  finder->startQuickGameSearch();
  return finder;
}

std::shared_ptr<GameFinder> GameStarts::training(const Training& training) {
  auto finder = std::make_shared<AiFinder>();
  // An empty name leaves the page that AiFinder's constructor chose.
  if (!training.returnToPageName.empty()) finder->returnToPageName = training.returnToPageName;
  return begin(finder, Params{{"characterId", training.characterId}, {"difficulty", training.difficulty}});
}

std::shared_ptr<GameFinder> GameStarts::tutorial() {
  return begin(std::make_shared<TutorialFinder>());
}

std::shared_ptr<GameFinder> GameStarts::slayTheBeast() {
  return begin(std::make_shared<SlayTheBeastFinder>());
}

std::shared_ptr<GameFinder> GameStarts::campaignQuest(const CampaignFight& fight) {
  return begin(std::make_shared<CampaignQuestFinder>(), Params{{"campaignEnemyId", fight.enemyId},
                                                               {"campaignId", fight.campaignId},
                                                               {"environmentId", fight.environmentId}});
}

std::shared_ptr<GameFinder> GameStarts::campaignSideQuest(const CampaignFight& fight) {
  return begin(std::make_shared<CampaignSideQuestFinder>(),
               Params{{"sideQuestEnemyId", fight.enemyId}, {"campaignId", fight.campaignId}});
}

std::shared_ptr<GameFinder> GameStarts::campaignRandom(const CampaignFight& fight) {
  return begin(std::make_shared<CampaignRandomFinder>(),
               Params{{"randomEnemyId", fight.enemyId}, {"campaignId", fight.campaignId}});
}

}  // namespace qv
