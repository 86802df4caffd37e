#include "heroes/HeroesRegistration.h"

#include "game/hero/HeroAvatarTile.h"
#include "game/hero/HeroChooser.h"
#include "heroes/options/HeroOptionList.h"
#include "heroes/popups/HeroInfoPopup.h"
#include "heroes/profile/HeroProfileAvatar.h"

namespace qv {

void HeroesRegistration::install() {
  HeroAvatarTile::install(&HeroProfileAvatar::fill);
  HeroInfoPopup::install();
  HeroChooser::install(&HeroOptionList::make);
}

}  // namespace qv
