/*
 * Supplies the shared choice page with one race's characters: the race from the page parameters
 * selects what is loaded, rows become Character records, and a choice opens the hero editor with
 * that race and the character's id.
 */
#include "heroes/creation/ChooseCharacterPage.h"

#include "core/section/LobbyPages.h"
#include "game/reference/Character.h"

namespace qv {

ChooseCharacterPage::ChooseCharacterPage(const Config& config) : RecordChoicePage(config) {
  race_ = params().getObject<Race>("race");
}

RecordChoicePage::Load ChooseCharacterPage::load() const {
  // Without a race parameter the request carries raceId 0.
  return {.procedure = "character.getCharacters", .params = {{"raceId", race_ ? race_->id : 0}}};
}

std::shared_ptr<Race> ChooseCharacterPage::record(const Json& row) const {
  return std::make_shared<Character>(row);
}

Region::Config ChooseCharacterPage::region(std::size_t, std::size_t count) const {
  Region::Config region;
  region.type = "west";
  // The columns share the width equally: four characters give "25.000000%" each.
  region.width = std::to_string(100.0 / static_cast<double>(count)) + "%";
  return region;
}

void ChooseCharacterPage::choose(const std::shared_ptr<Race>& character) {
  LobbyPages::open(PageNames::kEditHero, Params{{"race", race_},
                                                {"characterId", character->id},
                                                {"redirectOnHeroCreate", redirectOnHeroCreate()}});
}

}  // namespace qv
