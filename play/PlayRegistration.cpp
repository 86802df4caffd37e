#include "play/PlayRegistration.h"

#include "core/section/NamedRegistry.h"
#include "play/campaign/CampaignPage.h"
#include "play/campaign/ChooseCampaign.h"
#include "play/challenge/ChallengeGamePage.h"
#include "play/lobby/PlayPage.h"
#include "play/quick/QuickGamePage.h"
#include "play/single/SinglePlayPage.h"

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
}

}  // namespace qv
