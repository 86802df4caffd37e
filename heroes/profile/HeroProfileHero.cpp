/*
 * Runs the large hero panel from skin to teardown. configure settles the record and the layout,
 * then init picks the skin frame, measures it, wires hover, clicks and record updates, and has
 * fill write the figures. Later updates of the record go through showTotals alone, while doSize
 * places the parts from the sizes measured in init. Both layouts share this code: part and group
 * hide whether a name sits inside a group or directly on the drawing.
 */
#include "heroes/profile/HeroProfileHero.h"

#include <algorithm>

#include "core/app/AppManager.h"
#include "game/hero/HeroFigures.h"
#include "game/records/Hero.h"
#include "game/tutorial/TutorialManager.h"
#include "heroes/profile/HeroProfileAvatar.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/interaction/HoverWatch.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<HeroProfileHero> HeroProfileHero::create(const Config& config) {
  return make<HeroProfileHero>(config);
}

HeroProfileHero::~HeroProfileHero() = default;

void HeroProfileHero::configure(const Config& config) {
  InteractivePanel::configure(config);
  if (config.hero) {
    hero_ = config.hero;
  } else {
    // Without a record the panel makes its own, from an empty object if params is not one, so
    // hero_ is set either way. ownsHero_ tells teardown to destroy this record and to leave a
    // caller's alone.
    hero_ = std::make_shared<Hero>(config.params.is_object() ? config.params : Json::object());
    ownsHero_ = true;
  }
  onClick_ = config.onClick;
  disabledLook_ = config.disabled;
  // Decided once: a stage 1024 wide counts as wide, 1023 as narrow. The frame, the part paths and
  // doSize all depend on this value, so it must not change after init.
  wide_ = UiContext::current().stageWidth() >= kNativeWidth;
}

// On the narrow frame there are no groups, so the whole drawing stands in for one.
std::shared_ptr<DisplayObject> HeroProfileHero::group(const char* name) const {
  return wide_ ? SkinParts::findObject(graphic(), name) : graphic();
}

// Finds a part by its bare name, the first match winning. On the wide frame "hp" is tried as "hp",
// then "rankStats.hp", then "stats.hp"; on the narrow frame the prefixes drop out. Returns null if
// nothing matches, which callers must check.
std::shared_ptr<DisplayObject> HeroProfileHero::part(const std::string& name) const {
  for (const char* inside :
       {"", "rankStats.", "stats.", "expDisplay.", "goldDisplay.", "editHero.", "avatar."}) {
    auto found = SkinParts::findObject(graphic(), (wide_ ? std::string(inside) : std::string()) + name);
    if (found) return found;
  }
  return nullptr;
}

std::string HeroProfileHero::text(const std::string& name) const {
  auto field = std::dynamic_pointer_cast<TextField>(part(name));
  return field ? field->text() : std::string();
}

void HeroProfileHero::init() {
  auto clip = UiSkins::clip(kSkin);
  if (clip) clip->gotoAndStop(wide_ ? kWideFrame : kNarrowFrame);
  setGraphic(clip);
  const auto& root = graphic();
  if (root) {
    // Taken before any scaling. doSize divides by these sizes, and a width read later would
    // already include the scale it had set.
    drawnWidth_ = root->width();
    drawnHeight_ = root->height();
  }
  overlay_ = SkinParts::findObject(root, "editHero");
  if (auto clickable = std::dynamic_pointer_cast<Sprite>(overlay_)) setInteractionClip(clickable);
  if (overlay_) {
    // The clip has been looked up by its old name by now; from here on the panel reaches it
    // through overlay_.
    overlay_->setName("customizeHero");
    watchHover(subscriptions_, *overlay_, std::weak_ptr(selfAs<HeroProfileHero>()), &HeroProfileHero::fade);
  }
  if (auto label = SkinParts::find<TextField>(overlay_, "customizeLabel"))
    ClipUtil::applyText(*label, "(" + ClipUtil::languageText("hero_profile_hero_avatar_customize") + ")");
  if (wide_) {
    avatar_ = SkinParts::find<MovieClip>(root, "avatar");
    if (avatar_) {
      // Measured before the tile is filled, so the sizes are those of the skin's own drawing and
      // not of the hero's picture.
      avatarWidth_ = avatar_->width();
      avatarHeight_ = avatar_->height();
      HeroProfileAvatar::fill(hero_, avatar_);
    }
  }
  fill();
  // The record holds the callback and may outlive the panel, so the capture is weak and does not
  // keep the panel alive. The destroyed check covers a panel that is torn down but still
  // referenced, whose hero_ is already empty.
  std::weak_ptr<HeroProfileHero> weak = selfAs<HeroProfileHero>();
  heroUpdated_ = Callback([weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->showTotals();
  });
  hero_->callbackManager().add("setData", heroUpdated_, {}, false);
  // In the disabled look the click handler is not attached even if onClick was given, and the
  // invisible overlay is also closed to the mouse.
  if (disabledLook_) {
    for (const char* name : {"goldIcon", "gold"})
      if (auto found = part(name)) found->setVisible(false);
    if (overlay_) {
      overlay_->setAlpha(0);
      if (auto clickable = std::dynamic_pointer_cast<InteractiveObject>(overlay_))
        clickable->setMouseEnabled(false);
    }
  } else if (onClick_) {
    click(Callback([weak] {
      auto self = weak.lock();
      if (self && !self->destroyed() && self->onClick_) self->onClick_(*self);
    }));
  }
}

void HeroProfileHero::fill() {
  const auto& root = graphic();
  const Json& params = hero_->params();
  auto show = [this](const char* name, const std::string& value) {
    if (auto field = std::dynamic_pointer_cast<TextField>(part(name))) ClipUtil::applyText(*field, value);
  };
  // On the wide frame the level belongs to the avatar tile, which HeroProfileAvatar has already
  // filled.
  if (!wide_) show("level.heroLevel", std::to_string(hero_->level));
  HeroFigures::showRank(root, wide_ ? "rankStats" : "", *hero_);
  show("gold", HeroFigures::figure(params, "gold", "0"));
  for (const char* key : {"wins", "losses", "drops"}) show(key, HeroFigures::figure(params, key, "0"));
  // Frame 1 selects the silver star tip; any other frame selects the gold one.
  const int frame = hero_->rankFrame();
  showTotals();
  auto& tips = UiContext::current();
  const std::pair<const char*, const char*> tipped[] = {
      {"rank", frame == 1 ? "tip_hero_profile_silver_star" : "tip_hero_profile_gold_star"},
      {"position", "tip_hero_profile_position"},
      {"score", "tip_hero_profile_score"},
      {"winsIcon", "tip_hero_profile_wins"},
      {"lossIcon", "tip_hero_profile_losses"},
      {"dropIcon", "tip_hero_profile_drops"},
      {"hpIcon", "tip_hero_profile_hp"},
      {"epIcon", "tip_hero_profile_ep"},
      {"goldIcon", "tip_hero_profile_gold"},
      {"expProgress", "tip_hero_profile_experience"}};
  for (const auto& [name, key] : tipped)
    if (auto found = part(name)) tips.addToolTip(found, key);
}

// Rewrites only what is expected to follow the record: the five totals and the experience. Rank,
// wins, losses, drops and gold keep the values fill gave them.
void HeroProfileHero::showTotals() {
  auto show = [this](const char* name, int value) {
    if (auto field = std::dynamic_pointer_cast<TextField>(part(name)))
      ClipUtil::applyText(*field, std::to_string(value));
  };
  show("hp", hero_->hpTotal);
  show("ep", hero_->epTotal);
  show("might", hero_->mightTotal);
  show("resistance", hero_->resistanceTotal);
  show("regeneration", hero_->regenerationTotal);
  experienceShown_ = HeroFigures::showExperience(graphic(), wide_ ? "expDisplay" : "", *hero_);
}

void HeroProfileHero::fade(bool over) {
  if (disabled() || disabledLook_ || !overlay_) return;
  // Stops the fade in progress first, so that moving quickly in and out does not leave two tweens
  // driving the same alpha.
  if (fadeGroup_) fadeGroup_->dispose();
  if (!UiContext::current().allowUIAnimations()) {
    overlay_->setAlpha(over ? 1 : 0);
    return;
  }
  fadeGroup_ = TweenGroup::create();
  fadeGroup_->to({TweenProperty::accessor(overlay_, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha)
                      .to(over ? 1 : 0)});
}

void HeroProfileHero::showTips() {
  auto tips = AppManager::managers().get<TutorialManager>();
  if (!tips) return;
  // The wide level sits inside the avatar tile, so it is looked up there when the tile exists.
  std::shared_ptr<DisplayObject> level =
      wide_ && avatar_ ? SkinParts::findObject(avatar_, "level") : part("level");
  const std::pair<const char*, std::shared_ptr<DisplayObject>> order[] = {
      {"hero_profile_rank", part("rank")},       {"hero_profile_wins", part("winsIcon")},
      {"hero_profile_losses", part("lossIcon")}, {"hero_profile_hp", part("hpIcon")},
      {"hero_profile_ep", part("epIcon")},       {"hero_profile_level", level},
      {"hero_profile_gold", part("goldIcon")},   {"hero_profile_experience", part("expProgress")}};
  for (const auto& [code, target] : order)
    if (target) tips->tip(code, target);
}

// Lays out the parts for the current size. The guard skips the layout while any size is zero,
// which also keeps the divisions valid; the base class still gets its call.
void HeroProfileHero::doSize() {
  const auto& root = graphic();
  const double w = width(), h = height();
  if (root && w > 0 && h > 0 && drawnWidth_ > 0 && drawnHeight_ > 0) {
    if (!wide_) {
      // The narrow drawing scales whole into the box, centred.
      const double fit = std::min(w / drawnWidth_, h / drawnHeight_);
      root->setScaleX(fit);
      root->setScaleY(fit);
    } else {
      // The groups at the right and bottom edges are placed first, because the avatar gets the
      // space they leave.
      auto rank = group("rankStats"), stats = group("stats"), exp = group("expDisplay"),
           gold = group("goldDisplay");
      if (rank) rank->setX(w - rank->width());
      if (stats) {
        stats->setX(w - 4 - stats->width());
        stats->setY(h - 55 - stats->height());
      }
      if (exp) exp->setY(h - exp->height());
      if (gold) {
        gold->setX(w - 5 - gold->width());
        gold->setY(h - 18 - gold->height());
      }
      // With w 1000, h 600, a rank group 300 wide and an experience group 50 tall, room is 695 and
      // tall is 545. A 400 by 500 tile then gets min(1.7375, 1.09) = 1.09 and x (695 - 436) / 2 =
      // 129.5. The floor at 0 matters in small boxes, as a negative scale would mirror the tile.
      const double room = std::max(0.0, (rank ? rank->x() : w) - 5);
      const double tall = std::max(0.0, (exp ? exp->y() : h) - 5);
      if (avatar_ && avatarWidth_ > 0 && avatarHeight_ > 0) {
        const double fit = std::min(room / avatarWidth_, tall / avatarHeight_);
        avatar_->setScaleX(fit);
        avatar_->setScaleY(fit);
        avatar_->setX((room - avatarWidth_ * fit) / 2);
        avatar_->setY(0);
        // The overlay takes the tile's scale and position so that it stays lined up with the
        // avatar.
        if (overlay_) {
          overlay_->setScaleX(fit);
          overlay_->setScaleY(fit);
          overlay_->setX(avatar_->x());
          overlay_->setY(0);
        }
      }
    }
  }
  InteractivePanel::doSize();
}

void HeroProfileHero::teardown() {
  subscriptions_.clear();
  // Must come before hero_ is released: a caller's record lives on and would keep the callback.
  // heroUpdated_ is stored as a member so that the same callback added in init can be removed
  // here.
  if (hero_ && heroUpdated_) hero_->callbackManager().remove("setData", heroUpdated_);
  if (fadeGroup_) fadeGroup_->dispose();
  fadeGroup_.reset();
  if (ownsHero_ && hero_) hero_->destroy();
  hero_.reset();
  avatar_.reset();
  overlay_.reset();
  onClick_ = nullptr;
  InteractivePanel::teardown();
}

}  // namespace qv
