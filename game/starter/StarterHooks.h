#pragma once

#include <functional>
#include <memory>

#include "platform/value/Json.h"

namespace qv {

class GameFinder;
class GameObjective;
class Hero;

// What the game starters take from the layers that make them: the finder of each kind of AI game,
// the tutorial's battle objective (it works on the table) and the deck chooser. Filled at
// start-up; a start whose hook is empty is abandoned with its wait box closed. The bribe buys
// through PurchaseHooks.
struct StarterHooks {
  using MakeFinder = std::function<std::shared_ptr<GameFinder>()>;

  MakeFinder tutorialFinder;
  MakeFinder aiFinder;
  MakeFinder campaignQuestFinder;
  MakeFinder campaignSideQuestFinder;
  MakeFinder campaignRandomFinder;
  std::function<std::shared_ptr<GameObjective>()> tutorialObjective;
  // The collector deck chooser for the hero.
  std::function<void(const std::shared_ptr<Hero>& hero)> chooseDeck;

  static StarterHooks& hooks();
};

}  // namespace qv
