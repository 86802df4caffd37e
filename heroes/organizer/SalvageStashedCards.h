#pragma once

#include "core/section/PageNames.h"
#include "heroes/organizer/OrganizerPage.h"

namespace qv {

// The hero's stash on the left, the salvage pile on the right: Done turns the pile into gold
// (shown in a reward window) after a question; "<<" and ">>" move every shown stack across.
class SalvageStashedCards : public OrganizerPage {
 public:
  static constexpr const char* kName = PageNames::kSalvageStashedCards;

  explicit SalvageStashedCards(const Config& config) : OrganizerPage(config) {}

 protected:
  Load load() const override;
  void loaded(const Json& data) override;
  CardCollectionOrganizer::Config organizerConfig() override;
  void saveTaken(const Json& data) override;
};

}  // namespace qv
