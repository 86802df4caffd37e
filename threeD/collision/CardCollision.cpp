/*
 * Plays a clash of two card rows over the table as one chain of steps. The cards fly in, the
 * avatars open, skills and attributes are applied, combos run, the sums are merged, and damage
 * ends the display. Each step starts the next through a timer, a tween or a callback, and these
 * check that the display is still live. Closing may come at any point: it marks the display
 * closed, which silences pending steps, and then lets the avatars close before the window does.
 */
#include "threeD/collision/CardCollision.h"

#include <optional>
#include <random>

#include "core/app/AppManager.h"
#include "game/card/Card.h"
#include "game/manager/GameManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "threeD/collision/AttributeEffect.h"
#include "threeD/collision/ComboEffect.h"
#include "threeD/collision/HeroCollisionAvatar.h"
#include "threeD/collision/OpponentCollisionAvatar.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/messages/MsgManager.h"

namespace qv {

namespace {

using P = TweenProperty;

// Holds the latest display weakly, so remembering it does not keep it alive.
std::weak_ptr<CardCollision>& remembered() {
  static std::weak_ptr<CardCollision> display;
  return display;
}

double uniformRandom() {
  static std::mt19937 engine{std::random_device{}()};
  return std::uniform_real_distribution<double>(0, 1)(engine);
}

constexpr const char* kComboImage = "/data/tutorial/combo_effect.jpg";
constexpr const char* kSumsImage = "/data/tutorial/summed_attributes.jpg";
constexpr const char* kMergeImage = "/data/tutorial/damage_calculation.jpg";

}  // namespace

std::shared_ptr<CardCollision> CardCollision::run(const Config& config) {
  auto display = make<CardCollision>(config);
  // Set before the layout, so running() already finds the display while it is being laid out.
  remembered() = display;
  display->doLayout();
  return display;
}

void CardCollision::close() {
  auto display = remembered().lock();
  // Forgotten before it closes: running() returns null from here on, although the avatars may
  // still be closing.
  remembered().reset();
  if (display) display->closeCollision();
}

std::shared_ptr<CardCollision> CardCollision::running() {
  return remembered().lock();
}

CardCollision::~CardCollision() = default;

// Wraps a step for callbacks held by other objects. The weak pointer avoids a cycle with effects
// and avatars this display owns, and a step that arrives after closing does nothing.
template <class F>
std::function<void()> CardCollision::guard(F step) {
  return [weak = std::weak_ptr<CardCollision>(selfAs<CardCollision>()), step = std::move(step)] {
    auto self = weak.lock();
    if (self && !self->collisionClosed_ && !self->destroyed()) step(*self);
  };
}

void CardCollision::configure(const Config& config) {
  backdrop_ = Sprite::create();
  backdrop_->setName("collisionDisplay");  // for test scripts
  Config own = config;
  own.visual = backdrop_;
  Window::configure(own);
  cards_ = config.cards;
  combos_ = config.combos;
  heroPortrait_ = config.heroPortrait;
  opponentPortrait_ = config.opponentPortrait;
  random_ = config.random ? config.random : uniformRandom;
  tip_ = config.tip;
  tween_ = TweenGroup::create();
  auto live = [weak = std::weak_ptr<CardCollision>(selfAs<CardCollision>())] {
    auto self = weak.lock();
    return self && !self->collisionClosed_ && !self->destroyed();
  };
  steps_.setLive(live);
  // The last step closes the window after the display counts as closed.
  closing_.setLive([weak = std::weak_ptr<CardCollision>(selfAs<CardCollision>())] {
    auto self = weak.lock();
    return self && !self->destroyed();
  });
  if (auto manager = AppManager::managers().get<GameManager>()) {
    // The switches are read once, so a change made while the display runs has no effect on it.
    tutorialCollisionTips_ = manager->switches.tutorialCollisionTips;
    tutorialComboTips_ = manager->switches.tutorialComboTips;
  }

  // Above the battle bars: both card rows reach the screen's edges, and the bars' controls are
  // dimmed with the rest of the table while the display runs.
  takeWindowIndex(ZOrder::TOOL_WINDOW);
  auto& g = backdrop_->graphics();
  g.beginFill(UiConfig::WINDOW_BACKGROUND_COLOR, kBackdropAlpha);
  g.drawRect(0, 0, stageWidth() + 10, stageHeight() + 10);
  g.endFill();
  // A click skips the display only when no tutorial tips are on. With the children deaf to the
  // mouse, a click on a card or avatar counts as one on the backdrop.
  if (!tutorialCollisionTips_ && !tutorialComboTips_) {
    backdrop_->setMouseChildren(false);
    click_ = backdrop_->on(MouseEvent::kClick, std::weak_ptr<CardCollision>(selfAs<CardCollision>()),
                           [](CardCollision& self, MouseEvent&) {
                             UiContext::current().playClickSound();
                             self.steps_.cancelLatest();
                             self.closeCollision();
                           });
  }
}

void CardCollision::onWindowShowComplete() {
  Window::onWindowShowComplete();
  // Checked again because the base call may already have led to closing.
  if (collisionClosed_ || destroyed()) return;
  layoutCards();
  flyIn();
}

void CardCollision::layoutCards() {
  const double width = stageWidth();
  // The longer row decides the size for both: with 3 cards against 5, both rows are fitted for 5.
  rows_ = CollisionRows::fit(width, stageHeight(), std::max(cards_.hero.size(), cards_.opponent.size()));
  const double downscale = AppManager::settings().cardDownscale;
  // This picks only the scale of the requested face; the size on screen is set below. With a
  // downscale of 1, a card scale of 0.6 asks for a face at 0.5.
  const double faceScale = rows_.cardScale <= 0.75 ? downscale / 2 : downscale;
  auto placeRow = [&](const std::vector<CollisionCard>& row, double top, bool hero) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      const auto& card = row[i].card;
      // A skipped card leaves its place empty, since positions go by its index in the row.
      if (!card) continue;
      auto sprite = card->getCardBitmapSprite(Json{{"scale", faceScale}});
      if (!sprite) continue;
      sprite->setWidth(rows_.cardWidth);
      sprite->setHeight(rows_.cardHeight);
      sprite->setPosition(rows_.left(width, row.size(), i), top);
      backdrop_->addChild(sprite);
      shown_.push_back({card, sprite, hero});
      cardSprites_.push_back(sprite);
      cardSpritesByUid_[card->uid] = sprite;
    }
  };
  // This order fixes that of shown_, so the opponent's cards also fly in first.
  placeRow(cards_.opponent, rows_.opponentTop, false);
  placeRow(cards_.hero, rows_.heroTop, true);
}

void CardCollision::flyIn() {
  // With nothing to animate no card would ever arrive, and the chain would stop here, so it goes
  // straight to the avatars.
  if (!allowUIAnimations() || shown_.empty()) {
    steps_.nextFrame([this] { createAvatars(); });
    return;
  }
  const bool desktop = AppManager::device().isDesktop();
  std::vector<const CollisionCard*> starts;
  for (const auto& row : {&cards_.opponent, &cards_.hero})
    for (const auto& card : *row) starts.push_back(&card);
  for (std::size_t i = 0; i < shown_.size(); ++i) {
    const auto sprite = shown_[i].sprite;
    std::vector<TweenTrack> tracks = {
        P::accessor(sprite, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha).fromTo(0, 1)};
    // Later cards wait for their turn, so each must be hidden now or it would stand in place
    // before its tween begins.
    sprite->setAlpha(0);
    // Start points are matched by card, not by index, because shown_ leaves out cards without a
    // face.
    std::optional<Point> from;
    for (const auto* start : starts)
      if (start->card == shown_[i].card) from = start->from;
    if (desktop && from) {
      const double sx = sprite->scaleX(), sy = sprite->scaleY();
      tracks.push_back(
          P::accessor(sprite, "x", &DisplayObject::x, &DisplayObject::setX).fromTo(from->x, sprite->x()));
      tracks.push_back(
          P::accessor(sprite, "y", &DisplayObject::y, &DisplayObject::setY).fromTo(from->y, sprite->y()));
      tracks.push_back(P::accessor(sprite, "scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX)
                           .fromTo(sx * kFlyStartScale, sx));
      tracks.push_back(P::accessor(sprite, "scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY)
                           .fromTo(sy * kFlyStartScale, sy));
    }
    // Cards go one after another: if a flight took 0.2 seconds, the third card would start after
    // 0.4.
    tween_->to(std::move(tracks),
               {.duration = kFlySeconds,
                .ease = Ease::sineIn,
                .delay = static_cast<double>(i) * kFlySeconds,
                .onComplete = guard([shown = shown_[i]](CardCollision& self) { self.cardArrived(shown); })});
  }
}

void CardCollision::cardArrived(const Shown& shown) {
  // The setting acts as a probability: at 0.3 about three cards in ten get an effect, at 1 all
  // that offer one.
  if (AppManager::device().isDesktop() && random_() <= AppManager::settings().effectsComplexity) {
    if (auto effect = shown.card->getCardEffect({.target = shown.sprite, .scale = rows_.cardScale})) {
      cardEffects_.push_back(effect);
      effect->render();
    }
  }
  // Counts every card, with or without an effect, so that the last arrival moves the chain on.
  if (++arrived_ == shown_.size()) steps_.nextFrame([this] { createAvatars(); });
}

void CardCollision::createAvatars() {
  auto manager = AppManager::managers().get<GameManager>();
  const int rage = manager ? manager->rage() : 0;
  std::weak_ptr<CardCollision> weak = selfAs<CardCollision>();
  HeroCollisionAvatar::Config hero;
  hero.layer = backdrop_;
  hero.hero = manager ? manager->hero() : nullptr;
  hero.source = heroPortrait_;
  hero.rage = rage;
  hero.onOpen = Callback(guard([](CardCollision& self) { self.heroOpened(); }));
  // Not wrapped in guard: the hero closes after collisionClosed_ is set, so guard would swallow
  // the call and the window would never close.
  hero.onClose = Callback([weak] {
    if (auto self = weak.lock()) self->heroClosed();
  });
  hero.absorbApplied = guard([](CardCollision& self) { self.absorbApplied(); });
  hero.damageApplied = guard([](CardCollision& self) { self.damageApplied(); });
  HeroCollisionAvatar::Config opponent;
  opponent.layer = backdrop_;
  opponent.hero = manager ? manager->opponent() : nullptr;
  opponent.source = opponentPortrait_;
  opponent.rage = rage;
  // Both avatars report absorption, but opening, closing and damage are reported by the hero
  // alone, so those steps are not started twice.
  opponent.absorbApplied = hero.absorbApplied;
  heroAvatars_ = {HeroCollisionAvatar::create(hero), OpponentCollisionAvatar::create(opponent)};
  heroAvatars_[0]->setOtherAvatar(heroAvatars_[1]);
  heroAvatars_[1]->setOtherAvatar(heroAvatars_[0]);
  // Comes last, because the steps that follow opening use both avatars and need them stored and
  // linked.
  for (const auto& avatar : heroAvatars_) avatar->doLayout();
}

void CardCollision::heroOpened() {
  steps_.after(kSkillsDelay, [this] {
    for (const auto& avatar : heroAvatars_) avatar->applyOpponentSkills();
    steps_.after(kAttributesDelay, [this] { startAttributes(); });
  });
}

// Builds the whole chain before anything is shown, the hero's cards first. For the opponent's
// cards the pair is swapped, so side 0 of an entry means the card's own avatar in both cases.
void CardCollision::startAttributes() {
  const Json set = AttributeEntry::referenceSet();
  const AvatarPair opponentFirst = {heroAvatars_[1], heroAvatars_[0]};
  std::shared_ptr<AttributeEffect> previous;
  for (bool hero : {true, false}) {
    for (const auto& shown : shown_) {
      if (shown.hero != hero || !shown.card->attributes.is_object()) continue;
      for (const auto& [code, raw] : shown.card->attributes.items()) {
        const int value = AttributeEntry::wholeValue(raw);
        // Zero values and codes without an entry make no effect, and the next one made links to
        // the last real one.
        auto entry = value != 0 ? AttributeEntry::find(set, code) : std::nullopt;
        if (!entry) continue;
        previous = AttributeEffect::create({.target = shown.sprite,
                                            .value = value,
                                            .chainTo = previous,
                                            .heroAvatars = hero ? heroAvatars_ : opponentFirst,
                                            .half = rows_.cardSpace < 0,
                                            .entry = *entry,
                                            .animate = allowUIAnimations()});
        attributeEffects_.push_back(previous);
      }
    }
  }
  if (!previous) return comboTip();
  // Here previous is the last effect, whose onClose no link has taken, so it leads out of the
  // chain. Only the first is rendered; the others follow by handing on.
  previous->onClose = guard([](CardCollision& self) { self.comboTip(); });
  attributeEffects_.front()->render();
}

void CardCollision::tipThen(bool wanted, const char* code, const char* image, std::function<void()> next) {
  // A true result means the tip was taken on and will call next when it is done. Otherwise the
  // step goes on at once, so no tip can stall the chain.
  if (wanted && tip_ && tip_(code, image, guard([next](CardCollision&) { next(); }))) return;
  next();
}

void CardCollision::comboTip() {
  tipThen(tutorialComboTips_, kComboTip, kComboImage, guard([](CardCollision& self) { self.startCombos(); }));
}

void CardCollision::startCombos() {
  if (!combos_.is_array()) return mergeTip();
  std::shared_ptr<ComboEffect> previous;
  for (const auto& combo : combos_) {
    const std::string effect = combo.is_object() && combo.contains("effect") && combo["effect"].is_string()
                                   ? combo["effect"].get<std::string>()
                                   : std::string();
    auto made = ComboEffect::byName(effect, {.combo = combo,
                                             .cardSprites = cardSpritesByUid_,
                                             .heroAvatars = heroAvatars_,
                                             .layer = backdrop_,
                                             .renderAfter = previous,
                                             .stageHeight = stageHeight()});
    // A combo that cannot be made is reported and left out while previous stays put: of three
    // combos with a bad second, the third follows the first.
    if (!made) {
      const Json name = combo.is_object() ? combo.value("name", Json("")) : Json("");
      MsgManager::riseError("Error displaying combo " +
                            (name.is_string() ? name.get<std::string>() : name.dump()));
      continue;
    }
    comboEffects_.push_back(made);
    previous = made;
  }
  // An empty list or one without a usable combo still pauses, whereas data that is no array moves
  // on at once.
  if (!previous) return steps_.after(kNoComboDelay, [this] { mergeTip(); });
  previous->onClose = guard([](CardCollision& self) { self.mergeTip(); });
  comboEffects_.front()->render();
}

void CardCollision::mergeTip() {
  tipThen(tutorialCollisionTips_, kSumsTip, kSumsImage, guard([](CardCollision& self) { self.merge(); }));
}

void CardCollision::merge() {
  for (const auto& avatar : heroAvatars_) avatar->mergeValues();
}

void CardCollision::absorbApplied() {
  // Each avatar calls this when it is done, so the first call usually finds the other unfinished;
  // damage waits until both are.
  if (heroAvatars_[0]->absorbApplied() && heroAvatars_[1]->absorbApplied())
    steps_.after(kDamageDelay, [this] { applyDamage(); });
}

void CardCollision::applyDamage() {
  for (const auto& avatar : heroAvatars_) avatar->applyDamage();
}

void CardCollision::damageApplied() {
  if (tutorialCollisionTips_) {
    tipThen(true, kMergeTip, kMergeImage, guard([](CardCollision& self) { self.closeCollision(); }));
    return;
  }
  steps_.after(kCloseDelay, [this] { closeCollision(); });
}

void CardCollision::closeCollision() {
  if (collisionClosed_ || destroyed()) return;
  // Set before anything is disposed of, so that callbacks set off by the cleanup find the display
  // closed and start no new step.
  collisionClosed_ = true;
  for (const auto& effect : cardEffects_) effect->dispose();
  for (const auto& effect : attributeEffects_) effect->dispose();
  for (const auto& effect : comboEffects_) effect->dispose();
  // Closed before the avatars were created, there is no hero to report back, so the window has to
  // close directly.
  if (!heroAvatars_[0]) {
    Window::close();
    return;
  }
  for (const auto& avatar : heroAvatars_) avatar->close();
}

void CardCollision::heroClosed() {
  // Uses closing_, because steps_ stopped being live once the display was marked closed. Waiting a
  // frame lets the avatar's callback return before the window goes.
  closing_.nextFrame([this] { Window::close(); });
}

void CardCollision::takeSpritesOff() {
  // The faces belong to the card face cache: they must not be freed with the backdrop.
  for (const auto& sprite : cardSprites_) {
    // Cached faces are used again elsewhere, so filters set here must not stay on them.
    sprite->setFilters({});
    if (backdrop_) backdrop_->removeChild(sprite);
  }
}

// Also runs when the window is destroyed without closeCollision, so it disposes of the effects
// itself; for attribute effects a second call does nothing. The sprites come off while the list
// and the backdrop still exist, and the base teardown goes last.
void CardCollision::teardown() {
  click_.cancel();
  steps_.cancelAll();
  closing_.cancelAll();
  for (const auto& effect : cardEffects_) effect->dispose();
  for (const auto& effect : attributeEffects_) effect->dispose();
  for (const auto& effect : comboEffects_) effect->dispose();
  takeSpritesOff();
  if (tween_) tween_->dispose();
  cardEffects_.clear();
  attributeEffects_.clear();
  comboEffects_.clear();
  shown_.clear();
  cardSprites_.clear();
  cardSpritesByUid_.clear();
  heroAvatars_ = {};
  Window::teardown();
}

}  // namespace qv
