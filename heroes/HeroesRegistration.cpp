#include "heroes/HeroesRegistration.h"

#include "game/hero/DeckEditing.h"
#include "game/hero/HeroAvatarTile.h"
#include "game/hero/HeroChooser.h"
#include "game/starter/StarterHooks.h"
#include "heroes/cards/CardButton.h"
#include "heroes/decks/CollectorDeckButton.h"
#include "heroes/decks/DeckSelectWindow.h"
#include "heroes/options/HeroOptionList.h"
#include "heroes/popups/HeroInfoPopup.h"
#include "heroes/profile/HeroProfileAvatar.h"
#include "hud/info/CardInfoRows.h"

namespace qv {

void HeroesRegistration::install() {
  HeroAvatarTile::install(&HeroProfileAvatar::fill);
  HeroInfoPopup::install();
  HeroChooser::install(&HeroOptionList::make);
  CardInfoRows::hooks().cardButton = [](const std::shared_ptr<Card>& card, double height) {
    CardButton::Config config;
    config.card = card;
    config.height = height;
    return std::static_pointer_cast<Component>(CardButton::create(config));
  };
  // The training window's deck choice: the decks alone, no editing.
  StarterHooks::hooks().chooseDeck = [](const std::shared_ptr<Hero>& hero) {
    if (!hero) return;
    DeckSelectWindow::Config config;
    config.hero = hero;
    DeckSelectWindow::open(config);
  };
  DeckEditing::hooks().open = [](const std::shared_ptr<Hero>& hero, DeckEditing::Edit edit) {
    if (!hero) return;
    DeckSelectWindow::Config config;
    config.hero = hero;
    config.editable = true;
    config.deckEdit = [edit](CollectorDeckButton& button) {
      if (edit) edit(button.deck());
    };
    DeckSelectWindow::open(config);
  };
}

}  // namespace qv
