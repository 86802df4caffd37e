/*
 * Connects the hero screens to registries and hook tables: two pages are registered, and tiles,
 * the chooser, card rows and the deck hooks receive functions that build or open the matching
 * component. The installed lambdas capture nothing from install, so they stay valid after it
 * returns, and each call fills a fresh config.
 */
#include "heroes/HeroesRegistration.h"

#include "core/section/RegisterPage.h"
#include "game/hero/DeckEditing.h"
#include "game/hero/HeroAvatarTile.h"
#include "game/hero/HeroChooser.h"
#include "game/hero/ProfileHeroTile.h"
#include "game/starter/StarterHooks.h"
#include "heroes/cards/CardButton.h"
#include "heroes/decks/CollectorDeckButton.h"
#include "heroes/decks/DeckSelectWindow.h"
#include "heroes/options/HeroOptionList.h"
#include "heroes/profile/HeroProfile.h"
#include "heroes/profile/HeroProfileAvatar.h"
#include "heroes/profile/PlayerProfile.h"
#include "heroes/profile/PlayerProfileHero.h"
#include "hud/info/CardInfoRows.h"

namespace qv {

void HeroesRegistration::install() {
  registerPage<PlayerProfile>();
  registerPage<HeroProfile>();
  HeroAvatarTile::install(&HeroProfileAvatar::fill);
  HeroChooser::install(&HeroOptionList::make);
  ProfileHeroTile::install([](const std::shared_ptr<Hero>& hero, ProfileHeroTile::Click click) {
    PlayerProfileHero::Config config;
    config.hero = hero;
    // The tile's handler receives the tile, while the caller's expects a hero, so this adapts one
    // to the other. Without a click, onClick stays unset instead of wrapping an empty function.
    if (click) config.onClick = [click](PlayerProfileHero& tile) { click(tile.hero()); };
    return std::static_pointer_cast<Component>(PlayerProfileHero::create(config));
  });
  // Only the height is given; CardButton::doSize derives the width from it.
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
  // Unlike chooseDeck, this opens the window as editable and passes the tapped button's deck to
  // the caller. The edit function is copied into the handler because it must outlast this call,
  // and it is tested there since it may be empty.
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
