#include "heroes/HeroesRegistration.h"

#include "game/hero/HeroAvatarTile.h"
#include "game/hero/HeroChooser.h"
#include "game/starter/StarterHooks.h"
#include "heroes/decks/DeckSelectWindow.h"
#include "heroes/options/HeroOptionList.h"
#include "heroes/popups/HeroInfoPopup.h"
#include "heroes/profile/HeroProfileAvatar.h"

namespace qv {

void HeroesRegistration::install() {
  HeroAvatarTile::install(&HeroProfileAvatar::fill);
  HeroInfoPopup::install();
  HeroChooser::install(&HeroOptionList::make);
  // The training window's deck choice: the decks alone, no editing.
  StarterHooks::hooks().chooseDeck = [](const std::shared_ptr<Hero>& hero) {
    if (!hero) return;
    DeckSelectWindow::Config config;
    config.hero = hero;
    DeckSelectWindow::open(config);
  };
}

}  // namespace qv
