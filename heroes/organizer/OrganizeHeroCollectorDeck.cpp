/*
 * Sets up the organizer for one deck of a hero against the stash. The deck id is settled in the
 * constructor and used in both the load and the save, so the deck that was read is the one
 * written.
 */
#include "heroes/organizer/OrganizeHeroCollectorDeck.h"

#include "game/records/Hero.h"
#include "game/reference/HeroDeck.h"
#include "heroes/organizer/OrganizerRows.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

OrganizeHeroCollectorDeck::OrganizeHeroCollectorDeck(const Config& config) : OrganizerPage(config) {
  auto deck = params().getObject<HeroDeck>("deck");
  // A deck in the parameters wins, then the hero's own hero_deck_id, and 0 if there is neither.
  deckId_ = deck ? deck->id : (hero() ? hero()->hero_deck_id : 0);
}

OrganizerPage::Load OrganizeHeroCollectorDeck::load() const {
  return {.procedure = "hero.getHeroProfileCards",
          .params = {{"heroId", heroId()}, {"deckId", deckId_}, {"compress", 1}}};
}

void OrganizeHeroCollectorDeck::loaded(const Json& data) {
  rightRows_ = OrganizerRows::list(data, "collection");
  leftRows_ = OrganizerRows::list(data, "stash");
}

CardCollectionOrganizer::Config OrganizeHeroCollectorDeck::organizerConfig() {
  CardCollectionOrganizer::Config config;
  config.collectedCards = rightRows_;
  config.dismissCards = leftRows_;
  config.dismissLabel = ClipUtil::languageText("hero_profile_crad_organizer_stash");
  config.hero = hero();
  // The first swipe enables Done and records a change, so pressing it then sends a save whose
  // "success" leaves the page.
  config.disableDoneButton = true;
  config.saveProcedure = "hero.saveCardCollection";
  config.saveParams = {{"heroId", heroId()}, {"deckId", deckId_}};
  leaveAfterSave(config, "progress_window_saving");
  return config;
}

}  // namespace qv
