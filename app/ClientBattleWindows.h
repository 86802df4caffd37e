#pragma once

#include "game/manager/BattleWindowOwner.h"

namespace qv {

// The client's owner of the windows the battle and the play pages owe the player: each opens the
// window of the layer that owns it (the HUD's result notices, the shell's registration reminder,
// survey and chat, the play pages' campaign and tournament windows, the heroes' info popup).
class ClientBattleWindows : public BattleWindowOwner {
 public:
  void openLevelUp(const Json& stats) override;
  void openAchievement(const Json& params) override;
  void openQuestComplete(const Json& params, const std::shared_ptr<Hero>& hero) override;
  void openCampaignComplete(const Json& params, const std::shared_ptr<Hero>& hero) override;
  void openFastRegistration() override;
  void openSurveyWhenDue() override;
  void challengeByPlayer(const std::string& userName, int userId) override;
  void declineChallenge(const std::string& userName, int userId) override;
  std::shared_ptr<Window> openTournamentCall(const std::string& contentCode) override;
  void openHeroInfo(const std::shared_ptr<DisplayObject>& target, const std::shared_ptr<Hero>& hero,
                    bool current, int closeSeconds) override;
};

}  // namespace qv
