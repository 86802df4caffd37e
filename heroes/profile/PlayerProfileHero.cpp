/*
 * Draws one hero as a tile and runs its removal. configure() stores the hero and callbacks, init()
 * finds the skin's parts and records their drawn sizes, fill() puts in the hero's figures, and
 * doSize() scales and places everything from those recorded sizes. A removal runs through
 * askRemove(), archive() and archived(), each step guarded by a weak pointer because the dialog
 * and the server answer later than the call. teardown() releases the listeners, callbacks and
 * parts.
 */
#include "heroes/profile/PlayerProfileHero.h"

#include <algorithm>

#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "game/hero/HeroFigures.h"
#include "game/records/Hero.h"
#include "heroes/profile/HeroProfileAvatar.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/interaction/HoverWatch.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<PlayerProfileHero> PlayerProfileHero::create(const Config& config) {
  return make<PlayerProfileHero>(config);
}

PlayerProfileHero::~PlayerProfileHero() = default;

void PlayerProfileHero::configure(const Config& config) {
  InteractivePanel::configure(config);
  // A given hero wins over params and still belongs to the caller. With neither, hero_ stays null:
  // the tile is drawn but not filled, and removal does nothing.
  if (config.hero) {
    hero_ = config.hero;
  } else if (config.params.is_object()) {
    hero_ = std::make_shared<Hero>(config.params);
    // Remembered so that teardown() destroys this record and never one the caller passed in.
    ownsHero_ = true;
  }
  canRemove_ = config.canRemove;
  onClick_ = config.onClick;
  removeHero_ = config.removeHero;
}

void PlayerProfileHero::init() {
  setGraphic(UiSkins::clip(kSkin));
  const auto& root = graphic();
  avatar_ = SkinParts::find<MovieClip>(root, "avatar");
  setInteractionClip(avatar_);
  if (avatar_) {
    // Taken before doSize() first scales the avatar. doSize() divides by these sizes, so measuring
    // an already scaled avatar would make the scale drift with each layout.
    avatarWidth_ = avatar_->width();
    avatarHeight_ = avatar_->height();
    // The drawn glow is the hover look; at rest the avatar has none.
    glow_ = avatar_->filters();
    avatar_->setFilters({});
    watchHover(subscriptions_, *avatar_, std::weak_ptr(selfAs<PlayerProfileHero>()),
               &PlayerProfileHero::showHover);
    // The id makes the name unique per hero: id 42 gives "profileHero42".
    if (hero_) avatar_->setName("profileHero" + std::to_string(hero_->id));
  }
  if (auto bgr = SkinParts::findObject(root, "bgr")) {
    bgrWidth_ = bgr->width();
    bgrHeight_ = bgr->height();
  }
  SkinParts::setPresent(root, "removeHero", canRemove_);
  remove_ = SkinParts::findObject(root, "removeHero");
  // The listener needs both the part in the skin and the right to remove; a skin without the
  // button is fine.
  if (auto remove = remove_; remove && canRemove_) {
    if (hero_) remove->setName("removeHero" + std::to_string(hero_->id));
    // The tile holds this subscription itself, so a strong pointer in the handler would keep the
    // tile alive through its own listener.
    std::weak_ptr<PlayerProfileHero> weak = selfAs<PlayerProfileHero>();
    // The removal plays no click sound of its own.
    subscriptions_.push_back(remove->on(MouseEvent::kClick, [weak](MouseEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->askRemove();
    }));
  }
  if (hero_) fill();
  if (onClick_) {
    std::weak_ptr<PlayerProfileHero> weak = selfAs<PlayerProfileHero>();
    click(Callback([weak] {
      // onClick_ is tested again at click time because teardown() empties it after this handler
      // was set up.
      auto self = weak.lock();
      if (self && !self->destroyed() && self->onClick_) self->onClick_(*self);
    }));
  }
}

// Needs hero_ to be set, since it is dereferenced without a test; init() calls it only then. Parts
// missing from the skin simply get no tooltip.
void PlayerProfileHero::fill() {
  const auto& root = graphic();
  if (avatar_) HeroProfileAvatar::fill(hero_, avatar_);
  experienceShown_ = HeroFigures::showExperience(root, "expDisplay", *hero_);
  HeroFigures::showRank(root, "rankStats", *hero_);
  auto& tips = UiContext::current();
  if (auto rank = SkinParts::find<MovieClip>(root, "rankStats.rank")) {
    const int frame = hero_->rankFrame();
    // Frame 1 takes the silver star's tip, every other frame the gold one's.
    tips.addToolTip(rank, frame == 1 ? "tip_hero_profile_silver_star" : "tip_hero_profile_gold_star");
  }
  for (auto [path, key] : {std::pair{"rankStats.position", "tip_hero_profile_position"},
                           std::pair{"rankStats.score", "tip_hero_profile_score"},
                           std::pair{"expDisplay.expProgress", "tip_hero_profile_experience"}})
    if (auto part = SkinParts::findObject(root, path)) tips.addToolTip(part, key);
}

double PlayerProfileHero::width() const {
  return Component::width();
}

double PlayerProfileHero::height() const {
  const double given = Component::height();
  // A maximum of 0 or less means no limit. Given 400 with a maximum of 375 the tile is 375 high;
  // given 300 it stays 300.
  return maxHeight() > 0 ? std::min(given, maxHeight()) : given;
}

// Lays the parts out from the bottom up. For a 235 by 375 tile with a rank row 30 high, the row's
// bottom is at 367 and the avatar's area is 367 - 30 + 5 = 342 high. Nothing is placed until both
// sizes are above 0, but the base class is sized regardless.
void PlayerProfileHero::doSize() {
  const auto& root = graphic();
  const double w = width(), h = height();
  if (root && w > 0 && h > 0) {
    auto rankLine = SkinParts::findObject(root, "rankStats");
    const double rankHeight = rankLine ? rankLine->height() : 0;
    // The frame holds the whole tile; the rank and experience row stands inside its bottom edge.
    const double rowBottom = std::max(0.0, h - kRowInset);
    // The extra 5 lets the avatar's area reach slightly into the rank row.
    const double backHeight = std::max(0.0, rowBottom - rankHeight + 5);
    // The size tests here and for the avatar keep a part with no drawn size from causing a
    // division by zero.
    if (auto bgr = SkinParts::findObject(root, "bgr"); bgr && bgrWidth_ > 0 && bgrHeight_ > 0) {
      bgr->setScaleX(w / bgrWidth_);
      bgr->setScaleY(h / bgrHeight_);
    }
    if (avatar_ && avatarWidth_ > 0 && avatarHeight_ > 0) {
      // The drawn tile keeps its proportions inside its box and stands centred in it.
      const double boxWidth = std::max(0.0, w - kAvatarInset);
      const double boxHeight = std::max(0.0, backHeight - kAvatarBottom);
      // The smaller ratio keeps the avatar inside the box in both directions. In the 235 by 375
      // example the box is 201 by 316; an avatar drawn 402 by 400 gets min(0.5, 0.79) = 0.5 and
      // stands at x = (235 - 201) / 2 = 17, y = (342 - 200) / 2 = 71.
      const double fit = std::min(boxWidth / avatarWidth_, boxHeight / avatarHeight_);
      avatar_->setScaleX(fit);
      avatar_->setScaleY(fit);
      avatar_->setX((w - avatarWidth_ * fit) / 2);
      avatar_->setY((backHeight - avatarHeight_ * fit) / 2);
    }
    if (remove_) remove_->setX(w - kRemoveInset - remove_->width());
    if (auto exp = SkinParts::findObject(root, "expDisplay")) {
      exp->setX(w - kExperienceWidth);
      // The experience and rank parts both end at rowBottom, so their lower edges line up even
      // when their heights differ.
      exp->setY(rowBottom - exp->height());
    }
    if (rankLine) rankLine->setY(rowBottom - rankHeight);
  }
  InteractivePanel::doSize();
}

void PlayerProfileHero::showHover(bool over) {
  // A disabled tile never lights up, and leaving the avatar clears the filters in either state.
  if (avatar_) avatar_->setFilters(over && !disabled() ? glow_ : FilterList{});
}

void PlayerProfileHero::setAvatarActive(bool value) {
  auto holder = SkinParts::findObject(avatar_, "holder");
  if (!holder) return;
  // Works on a copy and writes it back, so alpha and the colour offsets keep their values.
  // Inactive scales red, green and blue to a tenth: 200 becomes 20.
  ColorTransform look = holder->colorTransform();
  look.redMultiplier = look.greenMultiplier = look.blueMultiplier = value ? 1 : kInactiveMultiplier;
  holder->setColorTransform(look);
}

void PlayerProfileHero::askRemove() {
  if (!canRemove_ || !hero_) return;
  std::weak_ptr<PlayerProfileHero> weak = selfAs<PlayerProfileHero>();
  MsgManager::confirm(ClipUtil::languageText(kConfirmKey, 1), ClipUtil::languageText(kConfirmKey, 0),
                      {{"ok", {Callback([weak] {
                          if (auto self = weak.lock(); self && !self->destroyed()) self->archive();
                        })}}});
}

// Tests again what askRemove() tested, because the tile may have changed while the dialog was open
// and because this method can also be called directly.
void PlayerProfileHero::archive() {
  if (!canRemove_ || !hero_) return;
  std::weak_ptr<PlayerProfileHero> weak = selfAs<PlayerProfileHero>();
  // One handler serves success and failure alike; archived() tells them apart by event.success.
  auto answered = [weak](RpcEvent& event) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->archived(event.success, event.errors);
  };
  Rpc::execute({.procedure = kArchiveProcedure,
                .params = {{"heroId", hero_->id}},
                .success = answered,
                .fail = answered});
}

void PlayerProfileHero::archived(bool success, const Json& errors) {
  if (success) {
    // The callback is moved out before it runs, so it runs at most once and stays valid even if it
    // tears this tile down.
    if (auto removed = std::exchange(removeHero_, nullptr)) removed();
    return;
  }
  // Only the first entry counts, and only if it is a string. An empty list, another type or an
  // empty string leads to the general failure text.
  const bool said = errors.is_array() && !errors.empty() && errors[0].is_string();
  const std::string error = said ? errors[0].get<std::string>() : std::string();
  MsgManager::warn(error.empty() ? ClipUtil::languageText(kArchiveFailedKey)
                                 : ClipUtil::languageTextOr(error, error));
}

// Listeners and callbacks go first so that none runs on a half-released tile. A hero from the
// caller is only let go, while one made from params is destroyed. The base class comes last.
void PlayerProfileHero::teardown() {
  subscriptions_.clear();
  onClick_ = nullptr;
  removeHero_ = nullptr;
  if (ownsHero_ && hero_) hero_->destroy();
  hero_.reset();
  avatar_.reset();
  remove_.reset();
  glow_.clear();
  InteractivePanel::teardown();
}

}  // namespace qv
