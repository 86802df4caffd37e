#include "heroes/organizer/OrganizerRegistration.h"

#include "core/section/BasePage.h"
#include "core/section/NamedRegistry.h"
#include "heroes/organizer/CollectCards.h"
#include "heroes/organizer/OrganizeHeroCards.h"
#include "heroes/organizer/OrganizeHeroCollectorDeck.h"
#include "heroes/organizer/SalvageStashedCards.h"

namespace qv {

namespace {

template <class P>
void page() {
  NamedRegistry<BasePage, BasePage::Config>::add(
      std::string(BasePage::kClassPrefix) + P::kName,
      [](const BasePage::Config& config) { return std::make_shared<P>(config); });
}

}  // namespace

void OrganizerRegistration::install() {
  page<CollectCards>();
  page<OrganizeHeroCollectorDeck>();
  page<SalvageStashedCards>();
  page<OrganizeHeroCards>();
}

}  // namespace qv
