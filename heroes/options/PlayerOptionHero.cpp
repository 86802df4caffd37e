/*
 * Shows one hero as a row drawn from a skin clip. configure places the close-up and connects the
 * avatar and three buttons, while refresh writes the hero's values, once at build time and again
 * when the record reports "setData". An avatar tap goes to the owner's click handler; the buttons
 * open the details popup, the deck box and the profile. Skin parts are looked up by path, and code
 * that needs a part skips its work when the part is absent.
 */
#include "heroes/options/PlayerOptionHero.h"

#include <algorithm>

#include "core/app/AppManager.h"
#include "core/section/LobbyPages.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "game/finder/QuickGame.h"
#include "game/finder/TournamentFinder.h"
#include "game/hero/ExperienceBar.h"
#include "game/records/Hero.h"
#include "game/reference/HeroDeck.h"
#include "heroes/decks/CollectorDeckButton.h"
#include "heroes/decks/DeckSelectWindow.h"
#include "heroes/popups/HeroInfoPopup.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/effects/ComponentBlink.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<PlayerOptionHero> PlayerOptionHero::create(const Config& config) {
  return make<PlayerOptionHero>(config);
}

PlayerOptionHero::~PlayerOptionHero() = default;

void PlayerOptionHero::configure(const Config& config) {
  auto clip = UiSkins::clip(kSkin);
  setGraphic(clip);
  Panel::configure(config);
  hero_ = config.hero;
  click_ = config.click;
  disabled_ = config.disabled;
  if (graphic()) {
    // The unscaled size is kept because fitWidth works from it each time.
    drawnWidth_ = graphic()->width();
    drawnHeight_ = graphic()->height();
    setWidth(drawnWidth_);
    setHeight(drawnHeight_);
    graphic()->setAlpha(disabled_ ? 0.3 : 1);
  }
  auto avatar = SkinParts::findObject(graphic(), "avatar");
  // The avatar as a whole takes the tap and the blink; the holder inside it carries the picture
  // and is what setActive darkens.
  holder_ = SkinParts::findObject(graphic(), "avatar.holder");
  blink_ = ComponentBlink::create();
  blink_->setDisplayObject(avatar);
  if (avatar) {
    std::weak_ptr<PlayerOptionHero> weak = selfAs<PlayerOptionHero>();
    avatarClick_ = SkinParts::onClick(graphic(), "avatar", [weak] {
      if (auto self = weak.lock(); self && !self->destroyed()) self->tap();
    });
  }
  if (hero_ && hero_->heroAvatar)
    if (auto holder = SkinParts::find<DisplayObjectContainer>(graphic(), "avatar.holder"))
      if (auto closeup = hero_->heroAvatar->getCloseupBitmap()) {
        // Measured before the close-up is added, since a child counts towards its container's
        // width. The floors of 1 keep the scaling below from dividing by zero or shrinking to
        // nothing.
        const double side = std::max(1.0, holder->width());
        // The close-up comes scaled to its standard size; it is fitted from there.
        closeup->setScaleX(closeup->scaleX() * side / std::max(1.0, closeup->width()));
        // Both directions are fitted to the same side, so the picture fills a square. A close-up
        // at scale 0.5 that measures 120 by 120, in a holder 60 wide, ends at 0.5 * 60 / 120 =
        // 0.25.
        closeup->setScaleY(closeup->scaleY() * side / std::max(1.0, closeup->height()));
        holder->addChild(closeup);
      }
  if (hero_) {
    std::weak_ptr<PlayerOptionHero> weak = selfAs<PlayerOptionHero>();
    // Kept in a member because teardown must hand the same callback back to the hero, whose record
    // is shared and can outlive this row.
    heroUpdated_ = Callback([weak] {
      if (auto self = weak.lock(); self && !self->destroyed()) self->refresh();
    });
    hero_->callbackManager().add("setData", heroUpdated_, {}, false);
  }
  std::weak_ptr<PlayerOptionHero> weak = selfAs<PlayerOptionHero>();
  // Pairs each skin button with the method it runs. Unlike an avatar tap, these do not look at
  // disabled_; chooseDeck makes its own check for running searches.
  for (auto [name, press] : {std::pair{"details", &PlayerOptionHero::showDetails},
                             std::pair{"deck", &PlayerOptionHero::chooseDeck},
                             std::pair{"profile", &PlayerOptionHero::openProfile}})
    buttonClicks_.push_back(SkinParts::onClick(graphic(), name, [weak, tap = press] {
      auto self = weak.lock();
      if (!self || self->destroyed()) return;
      ((*self).*tap)();  // the binding has played the click
    }));
  // Each row's close-up and deck button answer to its hero's id, so a script can tap a chosen one.
  if (avatar && hero_) avatar->setName("heroAvatar" + std::to_string(hero_->id));
  if (auto decks = SkinParts::findObject(graphic(), "deck"); decks && hero_)
    decks->setName("heroDecks" + std::to_string(hero_->id));
  // Fills in the first values; later ones arrive through heroUpdated_.
  refresh();
}

void PlayerOptionHero::refresh() {
  if (!hero_ || !graphic()) return;
  auto setText = [this](const char* path, const std::string& text) {
    // A skin without this field just does not show the value.
    if (auto field = SkinParts::find<TextField>(graphic(), path)) field->setText(text);
  };
  setText("heroName", hero_->name);
  setText("heroClass", hero_->characterName);
  setText("level.heroLevel", std::to_string(hero_->level));
  setText("gold", std::to_string(hero_->gold));
  setText("exp", std::to_string(hero_->exp) + " " + ClipUtil::languageText("hero_profile_hero_avatar_exp"));
  setText("expNextLevel", "(" + std::to_string(hero_->next_level) + ")");
  experienceShown_ = hero_->experienceProgress();
  ExperienceBar::show(graphic(), "expProgress", experienceShown_);
  if (auto rank = SkinParts::find<MovieClip>(graphic(), "rank")) rank->gotoAndStop(hero_->rankFrame());
}

void PlayerOptionHero::fitWidth(double available) {
  if (!graphic() || drawnWidth_ <= 0 || available <= 0) return;
  // Only ever shrinks: a row drawn 400 wide gets 0.75 for 300 available, and 1 for 500. Starting
  // from the drawn width means repeated calls do not add up, and a row can grow back to full size.
  const double scale = std::min(1.0, available / drawnWidth_);
  graphic()->setScaleX(scale);
  graphic()->setScaleY(scale);
  setWidth(drawnWidth_ * scale);
  // Height follows the same scale, so the component's size matches what is drawn.
  setHeight(drawnHeight_ * scale);
}

void PlayerOptionHero::tap() {
  if (disabled_ || !click_) return;
  click_(*this);
}

void PlayerOptionHero::showDetails() {
  if (!hero_) return;
  HeroInfoPopup::Config config;
  config.hero = hero_;
  config.allowTrain = true;
  config.target = SkinParts::findObject(graphic(), "avatar");
  HeroInfoPopup::open(config);
}

// Does nothing while a quick game or tournament search runs, so the hero's deck cannot be switched
// from here during one.
void PlayerOptionHero::chooseDeck() {
  auto quick = AppManager::managers().get<QuickGame>();
  auto tournament = AppManager::managers().get<TournamentFinder>();
  if (!hero_ || (quick && quick->isSearching) || (tournament && tournament->searching)) return;
  auto section = SectionManager::section();
  auto shown = section ? section->page() : nullptr;
  // Noted while the box opens, since the edit control that uses it is tapped later.
  const std::string backPage = shown ? shown->name() : std::string();
  std::shared_ptr<Hero> hero = hero_;
  DeckSelectWindow::Config config;
  config.hero = hero;
  config.editable = true;
  // Holds the hero itself rather than the row, so editing still works if the row is gone by then.
  config.deckEdit = [hero, backPage](CollectorDeckButton& button) {
    LobbyPages::open(PageNames::kOrganizeHeroCollectorDeck,
                     Params{{"hero", hero}, {"deck", button.deck()}, {"backPage", backPage}});
  };
  DeckSelectWindow::open(config);
}

void PlayerOptionHero::openProfile() {
  if (hero_) LobbyPages::open(PageNames::kHeroProfile, Params{{"hero", hero_}});
}

void PlayerOptionHero::setActive(bool value) {
  // Recorded before the holder is looked at, so the state is right even in a skin without one.
  active_ = value;
  auto holder = holder_;
  if (!holder) return;
  // Starts from the current transform, so only the three colour multipliers change and its alpha
  // and offsets stay.
  ColorTransform look = holder->colorTransform();
  const double multiplier = value ? 1 : kInactiveMultiplier;
  look.redMultiplier = look.greenMultiplier = look.blueMultiplier = multiplier;
  holder->setColorTransform(look);
}

void PlayerOptionHero::blink() {
  // A running blink is left alone, so the list can call this on each refresh without restarting
  // it.
  if (blink_ && !blink_->blinking()) blink_->start();
}

void PlayerOptionHero::stopBlink() {
  if (blink_ && blink_->blinking()) blink_->stop();
}

bool PlayerOptionHero::blinking() const {
  return blink_ && blink_->blinking();
}

void PlayerOptionHero::teardown() {
  avatarClick_.cancel();
  buttonClicks_.clear();
  // The hero record would otherwise keep calling back for a row that no longer exists.
  if (hero_ && heroUpdated_) hero_->callbackManager().remove("setData", heroUpdated_);
  holder_.reset();
  if (blink_) blink_->destroy();
  blink_.reset();
  // Drops whatever the owner's handler captured; tap then does nothing.
  click_ = nullptr;
  Panel::teardown();
}

}  // namespace qv
