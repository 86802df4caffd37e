#include "heroes/organizer/OrganizerRegistration.h"

#include "core/section/BasePage.h"
#include "core/section/NamedRegistry.h"
#include "heroes/organizer/CollectCards.h"

namespace qv {

void OrganizerRegistration::install() {
  NamedRegistry<BasePage, BasePage::Config>::add(
      std::string(BasePage::kClassPrefix) + CollectCards::kName,
      [](const BasePage::Config& config) { return std::make_shared<CollectCards>(config); });
}

}  // namespace qv
