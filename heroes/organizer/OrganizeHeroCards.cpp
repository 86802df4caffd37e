/*
 * Sets up the organizer for newly acquired cards, with OrganizerPage running the load and the
 * window. The right rows come from the server's reply, while the left ones were handed over in the
 * page's parameters.
 */
#include "heroes/organizer/OrganizeHeroCards.h"

#include "core/app/AppManager.h"
#include "game/tutorial/TutorialManager.h"
#include "heroes/organizer/OrganizerRows.h"

namespace qv {

OrganizerPage::Load OrganizeHeroCards::load() const {
  return {.procedure = "market.getHeroCards", .params = {{"heroId", heroId()}}};
}

void OrganizeHeroCards::loaded(const Json& data) {
  rightRows_ = OrganizerRows::list(data);
  leftRows_ = OrganizerRows::list(params().get("cardsData").json());
}

CardCollectionOrganizer::Config OrganizeHeroCards::organizerConfig() {
  CardCollectionOrganizer::Config config;
  config.collectedCards = rightRows_;
  config.dismissCards = leftRows_;
  config.dismissLabel = params().getString("dismissLabel");
  config.saveProcedure = "market.saveCardCollection";
  config.saveParams = {{"heroId", heroId()}};
  // Done leaves without waiting for the save's reply; if the save fails, the organizer's warning
  // still appears.
  leaveOnDone(config);
  leaveOnCancel(config);
  return config;
}

void OrganizeHeroCards::shown() {
  if (auto tips = AppManager::managers().get<TutorialManager>()) tips->tip("tutorial_market_card_organizing");
}

}  // namespace qv
