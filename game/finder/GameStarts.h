#pragma once

#include <memory>
#include <string>

namespace qv {

class GameFinder;
class Hero;
class QuickGame;

// How the play pages start each kind of game: each makes its finder the battle manager's current
// one and starts the search; the finder then leads through the loader and the splash to the
// table. The returned finder is the one to listen to (found, cancelled, countdown on the manager).
class GameStarts {
 public:
  struct Training {
    int characterId = 0;
    std::string difficulty = "easy";
    std::string returnToPageName;  // none: the single-play page
  };
  struct CampaignFight {
    int enemyId = 0;
    int campaignId = 0;
    int environmentId = 0;  // quest enemies only
  };

  GameStarts() = delete;

  // The ranked search for the hero (which becomes the battle's hero); a running search goes on.
  static std::shared_ptr<QuickGame> quickGame(const std::shared_ptr<Hero>& hero);
  static std::shared_ptr<GameFinder> training(const Training& training);
  static std::shared_ptr<GameFinder> tutorial();
  static std::shared_ptr<GameFinder> slayTheBeast();
  static std::shared_ptr<GameFinder> campaignQuest(const CampaignFight& fight);
  static std::shared_ptr<GameFinder> campaignSideQuest(const CampaignFight& fight);
  static std::shared_ptr<GameFinder> campaignRandom(const CampaignFight& fight);
};

}  // namespace qv
