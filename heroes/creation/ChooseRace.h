#pragma once

#include "core/section/PageNames.h"
#include "heroes/creation/RecordChoicePage.h"

namespace qv {

// The first step of hero creation ("ChooseRace", with {redirectOnHeroCreate} or none): the active
// races side by side, every race but the last in a west region a third wide and the last in the
// centre. A race with further pictures leads to its characters, any other straight to the editor.
class ChooseRace : public RecordChoicePage {
 public:
  static constexpr const char* kName = PageNames::kChooseRace;
  static constexpr const char* kDescription = "choose_race_header_description";

  explicit ChooseRace(const Config& config) : RecordChoicePage(config) {}

 protected:
  Load load() const override { return {.procedure = "race.getActiveRaces"}; }
  std::shared_ptr<Race> record(const Json& row) const override;
  std::string descriptionKey() const override { return kDescription; }
  Region::Config region(std::size_t place, std::size_t count) const override;
  void choose(const std::shared_ptr<Race>& race) override;
};

}  // namespace qv
