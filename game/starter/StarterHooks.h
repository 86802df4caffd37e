#pragma once

#include <functional>
#include <memory>

#include "platform/value/Json.h"

namespace qv {

class GameFinder;
class GameObjective;
class Hero;

// What the game starters take from the layers that make them: the finder of each kind of AI game,
// the tutorial's battle objective (it works on the table), the gold purchase window and the
// deck chooser. Filled at
// start-up; a start whose hook is empty is abandoned with its wait box closed.
struct StarterHooks {
  using MakeFinder = std::function<std::shared_ptr<GameFinder>()>;
  // Fires complete with the purchase's result; a failed purchase never calls it.
  using Purchase = std::function<void(const std::shared_ptr<Hero>& hero, const Json& params,
                                      std::function<void(const Json& result)> complete)>;

  MakeFinder tutorialFinder;
  MakeFinder aiFinder;
  MakeFinder campaignQuestFinder;
  MakeFinder campaignSideQuestFinder;
  MakeFinder campaignRandomFinder;
  std::function<std::shared_ptr<GameObjective>()> tutorialObjective;
  Purchase purchaseInGold;
  // The collector deck chooser for the hero.
  std::function<void(const std::shared_ptr<Hero>& hero)> chooseDeck;

  static StarterHooks& hooks();
};

}  // namespace qv
