#pragma once

#include "core/section/PageNames.h"
#include "heroes/organizer/OrganizerPage.h"

namespace qv {

// One collector deck of a hero (the active one unless `deck` names another) against the hero's
// stash; Done saves the deck and, once the server took it, returns to `backPage`.
class OrganizeHeroCollectorDeck : public OrganizerPage {
 public:
  static constexpr const char* kName = PageNames::kOrganizeHeroCollectorDeck;

  explicit OrganizeHeroCollectorDeck(const Config& config);
  int deckId() const { return deckId_; }

 protected:
  Load load() const override;
  void loaded(const Json& data) override;
  CardCollectionOrganizer::Config organizerConfig() override;

 private:
  int deckId_ = 0;
};

}  // namespace qv
