#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/value/Json.h"

namespace qv {

class DisplayObject;
class Hero;
class Window;

// Opens the windows the player is owed by the battle's pushes and the play pages: results of the
// server's (a level, an achievement, a quest or campaign completed), the registration reminder,
// the survey, challenges, the tournament's match call and a hero's info. The layers that own
// those windows sit above the battle; the client installs one owner on the application object at
// start-up.
class BattleWindowOwner {
 public:
  virtual ~BattleWindowOwner() = default;

  virtual void openLevelUp(const Json& stats) = 0;
  virtual void openAchievement(const Json& params) = 0;
  virtual void openQuestComplete(const Json& params, const std::shared_ptr<Hero>& hero) = 0;
  virtual void openCampaignComplete(const Json& params, const std::shared_ptr<Hero>& hero) = 0;
  virtual void openFastRegistration() = 0;
  // The survey, when the play pages find it due (the survey window decides).
  virtual void openSurveyWhenDue() = 0;
  // A challenge made to or declined by the player waits in the chat until the lobby shows it.
  virtual void challengeByPlayer(const std::string& userName, int userId) = 0;
  virtual void declineChallenge(const std::string& userName, int userId) = 0;
  // The tournament's match call notice, shown; closing it is the caller's to watch.
  virtual std::shared_ptr<Window> openTournamentCall(const std::string& contentCode) = 0;
  // A hero's info popup at the target; current: the battle's values; closeSeconds 0: stays open.
  virtual void openHeroInfo(const std::shared_ptr<DisplayObject>& target, const std::shared_ptr<Hero>& hero,
                            bool current, int closeSeconds) = 0;

  // The installed owner; without one, reports that the window named has no layer to open it.
  static std::shared_ptr<BattleWindowOwner> find(std::string_view window);
};

}  // namespace qv
