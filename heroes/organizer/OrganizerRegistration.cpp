/*
 * Hands the four organizer page classes to registerPage, one call for each class; it keeps no
 * state of its own.
 */
#include "heroes/organizer/OrganizerRegistration.h"

#include "core/section/RegisterPage.h"
#include "heroes/organizer/CollectCards.h"
#include "heroes/organizer/OrganizeHeroCards.h"
#include "heroes/organizer/OrganizeHeroCollectorDeck.h"
#include "heroes/organizer/SalvageStashedCards.h"

namespace qv {

void OrganizerRegistration::install() {
  registerPage<CollectCards>();
  registerPage<OrganizeHeroCollectorDeck>();
  registerPage<SalvageStashedCards>();
  registerPage<OrganizeHeroCards>();
}

}  // namespace qv
