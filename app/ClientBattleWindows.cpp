/*
 * Passes each request for a battle or play window on to the class that shows it, and keeps no
 * state between calls. The plain openers forward their arguments to a static function, while the
 * two challenge calls fetch ChatManager from the manager registry every time. openHeroInfo first
 * packs its arguments into a config.
 */
#include "app/ClientBattleWindows.h"

#include "core/app/AppManager.h"
#include "heroes/popups/HeroInfoPopup.h"
#include "hud/result/LevelUp.h"
#include "hud/result/NewAchievement.h"
#include "hud/result/QuestCompleteWindow.h"
#include "play/campaign/CampaignWindow.h"
#include "play/tournament/TournamentCallWindow.h"
#include "shell/chat/ChatManager.h"
#include "shell/login/RegistrationWindow.h"
#include "shell/survey/SurveyWindow.h"

namespace qv {

void ClientBattleWindows::openLevelUp(const Json& stats) {
  LevelUp::open(stats);
}

void ClientBattleWindows::openAchievement(const Json& params) {
  NewAchievement::open(params);
}

void ClientBattleWindows::openQuestComplete(const Json& params, const std::shared_ptr<Hero>& hero) {
  QuestCompleteWindow::open(params, hero);
}

void ClientBattleWindows::openCampaignComplete(const Json& params, const std::shared_ptr<Hero>& hero) {
  CampaignWindow::openCompleted(params, hero);
}

void ClientBattleWindows::openFastRegistration() {
  RegistrationWindow::openReminder();
}

void ClientBattleWindows::openSurveyWhenDue() {
  SurveyWindow::openWhenDue();
}

// The battle service's challenges wait in the chat model until the lobby's contact list shows them.
void ClientBattleWindows::challengeByPlayer(const std::string& userName, int userId) {
  // With no ChatManager registered, get yields null and the challenge is dropped without a word to
  // the caller.
  if (auto chat = AppManager::managers().get<ChatManager>()) chat->challengeByPlayer(userName, userId);
}

void ClientBattleWindows::declineChallenge(const std::string& userName, int userId) {
  if (auto chat = AppManager::managers().get<ChatManager>()) chat->declineChallenge(userName, userId);
}

// Whatever open returns, null included, goes back to the caller unchanged.
std::shared_ptr<Window> ClientBattleWindows::openTournamentCall(const std::string& contentCode) {
  return TournamentCallWindow::open(contentCode);
}

void ClientBattleWindows::openHeroInfo(const std::shared_ptr<DisplayObject>& target,
                                       const std::shared_ptr<Hero>& hero, bool current, int closeSeconds) {
  HeroInfoPopup::Config config;
  config.target = target;
  config.hero = hero;
  config.currentValues = current;
  // Passed on without conversion: a closeSeconds of 5 reaches the popup as a closeInterval of 5.
  config.closeInterval = closeSeconds;
  HeroInfoPopup::open(config);
}

}  // namespace qv
