/*
 * Hands the page types of hero creation to registerPage; a page added to the flow needs its own
 * line here.
 */
#include "heroes/creation/HeroCreationRegistration.h"

#include "core/section/RegisterPage.h"
#include "heroes/creation/ChooseCharacterPage.h"
#include "heroes/creation/ChooseRace.h"
#include "heroes/creation/EditHero.h"

namespace qv {

void HeroCreationRegistration::install() {
  registerPage<ChooseRace>();
  registerPage<ChooseCharacterPage>();
  registerPage<EditHero>();
}

}  // namespace qv
