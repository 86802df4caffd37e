#include "play/PlayRegistration.h"

#include "core/router/PushServices.h"
#include "core/section/NamedRegistry.h"
#include "game/manager/BattleViews.h"
#include "play/beast/SlayTheBeastPage.h"
#include "play/beast/SlayTheBeastService.h"
#include "play/beast/SlayTheBeastStatistics.h"
#include "play/campaign/CampaignPage.h"
#include "play/campaign/CampaignWindow.h"
#include "play/campaign/ChooseCampaign.h"
#include "play/challenge/ChallengeGamePage.h"
#include "play/lobby/PlayPage.h"
#include "play/quick/QuickGamePage.h"
#include "play/ranking/RankingPage.h"
#include "play/single/SinglePlayPage.h"
#include "play/tournament/TournamentBracketPage.h"
#include "play/tournament/TournamentCallWindow.h"
#include "play/tournament/TournamentGamePage.h"
#include "play/tournament/TournamentPage.h"
#include "play/tournament/TournamentService.h"

namespace qv {

namespace {
template <class P>
void page() {
  NamedRegistry<BasePage, BasePage::Config>::add(
      std::string(BasePage::kClassPrefix) + P::kName,
      [](const BasePage::Config& c) { return std::make_shared<P>(c); });
}
}  // namespace

void PlayRegistration::install() {
  page<PlayPage>();
  page<SinglePlayPage>();
  page<QuickGamePage>();
  page<ChallengeGamePage>();
  page<ChooseCampaign>();
  page<CampaignPage>();
  page<SlayTheBeastPage>();
  page<SlayTheBeastStatistics>();
  page<RankingPage>();
  page<TournamentPage>();
  page<TournamentGamePage>();
  page<TournamentBracketPage>();
  PushServices::define(TournamentService::FULL_NAME, TournamentService::handlers());
  PushServices::define(SlayTheBeastService::FULL_NAME, SlayTheBeastService::handlers());
  BattleViews::hooks().openTournamentCall = [](const std::string& contentCode) -> std::shared_ptr<Window> {
    return TournamentCallWindow::open(contentCode);
  };
  // The "completeCampaign" push: the finished campaign's notice, its picture loaded first.
  BattleViews::hooks().openCampaignComplete = [](const Json& params, const std::shared_ptr<Hero>& hero) {
    CampaignWindow::Config config;
    config.params = params;
    config.hero = hero;
    config.completed = true;
    CampaignWindow::open(config);
  };
}

}  // namespace qv
