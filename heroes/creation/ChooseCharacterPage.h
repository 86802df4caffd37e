#pragma once

#include <memory>

#include "core/section/PageNames.h"
#include "heroes/creation/RecordChoicePage.h"

namespace qv {

// The second step of hero creation ("ChooseCharacterPage", with {race, redirectOnHeroCreate}):
// the race's characters side by side in equal west regions; a tap opens the editor on that
// character.
class ChooseCharacterPage : public RecordChoicePage {
 public:
  static constexpr const char* kName = PageNames::kChooseCharacterPage;
  static constexpr const char* kDescription = "choose_class_header_description";

  explicit ChooseCharacterPage(const Config& config);

 protected:
  Load load() const override;
  std::shared_ptr<Race> record(const Json& row) const override;
  std::string descriptionKey() const override { return kDescription; }
  Region::Config region(std::size_t place, std::size_t count) const override;
  void choose(const std::shared_ptr<Race>& character) override;

 private:
  std::shared_ptr<Race> race_;
};

}  // namespace qv
