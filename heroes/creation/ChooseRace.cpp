/*
 * Turns loaded rows into races shown in columns and sends the chosen one on to the character page
 * or straight to the editor.
 */
#include "heroes/creation/ChooseRace.h"

#include "core/section/LobbyPages.h"
#include "game/reference/Race.h"

namespace qv {

std::shared_ptr<Race> ChooseRace::record(const Json& row) const {
  return std::make_shared<Race>(row);
}

Region::Config ChooseRace::region(std::size_t place, std::size_t count) const {
  Region::Config region;
  // Of three races, two take 33.4% each and the last, in the center without a set width, is left
  // 33.2%.
  const bool last = place + 1 == count;
  region.type = last ? "center" : "west";
  if (!last) region.width = "33.4%";
  return region;
}

void ChooseRace::choose(const std::shared_ptr<Race>& race) {
  // Without parameters the page hands on the empty text.
  Params next{{"race", race}, {"redirectOnHeroCreate", redirectOnHeroCreate()}};
  // A missing, non-array or empty image list skips the character step.
  const bool withCharacters = race->images.is_array() && !race->images.empty();
  LobbyPages::open(withCharacters ? PageNames::kChooseCharacterPage : PageNames::kEditHero, next);
}

}  // namespace qv
