/*
 * Registers the play section's page types and defines the push handlers of the tournament and
 * beast services, all from one install() call. The lobby can then open a page by name without
 * depending on its class here. Nothing is created or subscribed in this step.
 */
#include "play/PlayRegistration.h"

#include "core/router/PushServices.h"
#include "core/section/RegisterPage.h"
#include "play/beast/SlayTheBeastPage.h"
#include "play/beast/SlayTheBeastService.h"
#include "play/beast/SlayTheBeastStatistics.h"
#include "play/campaign/CampaignPage.h"
#include "play/campaign/ChooseCampaign.h"
#include "play/challenge/ChallengeGamePage.h"
#include "play/lobby/PlayPage.h"
#include "play/quick/QuickGamePage.h"
#include "play/ranking/RankingPage.h"
#include "play/single/SinglePlayPage.h"
#include "play/tournament/TournamentBracketPage.h"
#include "play/tournament/TournamentGamePage.h"
#include "play/tournament/TournamentPage.h"
#include "play/tournament/TournamentService.h"

namespace qv {

void PlayRegistration::install() {
  registerPage<PlayPage>();
  registerPage<SinglePlayPage>();
  registerPage<QuickGamePage>();
  registerPage<ChallengeGamePage>();
  registerPage<ChooseCampaign>();
  registerPage<CampaignPage>();
  registerPage<SlayTheBeastPage>();
  registerPage<SlayTheBeastStatistics>();
  registerPage<RankingPage>();
  registerPage<TournamentPage>();
  registerPage<TournamentGamePage>();
  registerPage<TournamentBracketPage>();
  // Handlers are defined under the service's full name at install, apart from any page.
  // SlayTheBeastPage only subscribes when it is displayed and unsubscribes when it is destroyed,
  // so the handlers must already be known by then.
  PushServices::define(TournamentService::FULL_NAME, TournamentService::handlers());
  PushServices::define(SlayTheBeastService::FULL_NAME, SlayTheBeastService::handlers());
}

}  // namespace qv
