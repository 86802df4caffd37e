#pragma once

#include "core/section/PageNames.h"
#include "heroes/organizer/OrganizerPage.h"

namespace qv {

// Cards just bought or won (`cardsData`) on the left, the active collector deck on the right;
// Done or Cancel returns to `backPage` at once. The limits are the battle manager's hero's.
class OrganizeHeroCards : public OrganizerPage {
 public:
  static constexpr const char* kName = PageNames::kOrganizeHeroCards;

  explicit OrganizeHeroCards(const Config& config) : OrganizerPage(config) {}

 protected:
  Load load() const override;
  void loaded(const Json& data) override;
  CardCollectionOrganizer::Config organizerConfig() override;
  void shown() override;
};

}  // namespace qv
