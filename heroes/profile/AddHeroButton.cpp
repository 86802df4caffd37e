/*
 * Builds the tile for a new hero and stretches its skin parts to the size the tile is given. The
 * native sizes of the background, mask and picture are recorded by init, and doWrap divides the
 * wanted sizes by them, so init has to come first. The avatar clip is both the tap area and what
 * lights up: its own filters are taken off at the start and put back while the pointer is over it.
 */
#include "heroes/profile/AddHeroButton.h"

#include <algorithm>

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/interaction/HoverWatch.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<AddHeroButton> AddHeroButton::create(const Config& config) {
  return make<AddHeroButton>(config);
}

AddHeroButton::~AddHeroButton() = default;

void AddHeroButton::configure(const Config& config) {
  InteractivePanel::configure(config);
  paid_ = config.paid;
  // A negative price counts as 0.
  price_ = std::max(0, config.price);
  onClick_ = config.onClick;
}

void AddHeroButton::init() {
  setGraphic(UiSkins::clip(kSkin));
  const auto& root = graphic();
  avatar_ = SkinParts::find<MovieClip>(root, "avatar");
  setInteractionClip(avatar_);
  // These sizes are measured before anything is scaled. Because doWrap works from them and not
  // from the current sizes, calling it again does not add one scaling to another.
  if (auto bgr = SkinParts::findObject(root, "bgr")) {
    bgrWidth_ = bgr->width();
    bgrHeight_ = bgr->height();
  }
  if (auto mask = SkinParts::findObject(root, "avatar.crudeMask")) {
    maskWidth_ = mask->width();
    maskHeight_ = mask->height();
  }
  if (auto picture = SkinParts::findObject(root, "avatar.avatarImage")) {
    pictureWidth_ = picture->width();
    pictureHeight_ = picture->height();
  }
  if (auto heading = SkinParts::find<MovieClip>(root, "avatar.heading")) {
    // The frame is set before the labels are looked up, since a movie clip can hold different
    // children on each frame. A label the frame lacks is skipped.
    heading->gotoAndStop(paid_ ? 2 : 1);
    if (auto label = SkinParts::find<TextField>(heading, "newCharacterLabel"))
      ClipUtil::applyText(*label, ClipUtil::languageText("player_profile_new_character"));
    if (auto label = SkinParts::find<TextField>(heading, "priceLabel"))
      ClipUtil::applyText(*label, ClipUtil::languageText("player_profile_new_character_price", 0, {price_}));
  }
  if (avatar_) {
    avatar_->setName(paid_ ? "addHeroPaid" : "addHero");
    // The filters are saved before they are cleared; showHover needs the saved list to light the
    // tile.
    glow_ = avatar_->filters();
    avatar_->setFilters({});
    watchHover(subscriptions_, *avatar_, std::weak_ptr(selfAs<AddHeroButton>()), &AddHeroButton::showHover);
  }
  if (onClick_) {
    std::weak_ptr<AddHeroButton> weak = selfAs<AddHeroButton>();
    click(Callback([weak] {
      auto self = weak.lock();
      if (self && !self->destroyed() && self->onClick_) self->onClick_(*self);
    }));
  }
}

double AddHeroButton::width() const {
  return Component::width();
}

double AddHeroButton::height() const {
  const double given = Component::height();
  // A maximum height of 0 means no limit.
  return maxHeight() > 0 ? std::min(given, maxHeight()) : given;
}

void AddHeroButton::doWrap() {
  const auto& root = graphic();
  const double w = width(), h = height();
  if (root && w > 0 && h > 0) {
    if (auto bgr = SkinParts::findObject(root, "bgr"); bgr && bgrWidth_ > 0 && bgrHeight_ > 0) {
      bgr->setScaleX(w / bgrWidth_);
      bgr->setScaleY(h / bgrHeight_);
    }
    // What is left for the avatar inside the background: a tile 234 by 326 gives a mask of 200 by
    // 300. Tiles smaller than the margins give 0, not a negative size.
    const double maskWidth = std::max(0.0, w - kInset), maskHeight = std::max(0.0, h - kMaskBottom);
    if (auto mask = SkinParts::findObject(root, "avatar.crudeMask");
        mask && maskWidth_ > 0 && maskHeight_ > 0) {
      mask->setScaleX(maskWidth / maskWidth_);
      mask->setScaleY(maskHeight / maskHeight_);
    }
    for (const char* part : {"avatar.darkStripe", "avatar.heading"})
      if (auto stripe = SkinParts::findObject(root, part)) {
        // The stripe and the heading widen with the mask but keep their height, and their lower
        // edges sit on the mask's.
        stripe->setScaleX(maskWidth_ > 0 ? maskWidth / maskWidth_ : 1);
        stripe->setY(maskHeight - stripe->height());
      }
    // The picture covers the mask, its proportions kept, centred across, its top at the mask's.
    if (auto picture = SkinParts::findObject(root, "avatar.avatarImage"); picture && pictureWidth_ > 0) {
      // The larger ratio is the one that leaves no gap. For a mask of 200 by 300 and a picture of
      // 400 by 400 the ratios are 0.5 and 0.75; at 0.75 the picture is 300 by 300 and its x is
      // (200 - 300) / 2 = -50, so 50 hangs over on each side.
      const double scale = std::max(maskWidth / pictureWidth_, maskHeight / pictureHeight_);
      picture->setScaleX(scale);
      picture->setScaleY(scale);
      picture->setX((maskWidth - pictureWidth_ * scale) / 2);
      picture->setY(0);
    }
  }
  InteractivePanel::doWrap();
}

void AddHeroButton::teardown() {
  // The hover subscriptions go first, as they listen on the avatar released below.
  subscriptions_.clear();
  onClick_ = nullptr;
  avatar_.reset();
  glow_.clear();
  InteractivePanel::teardown();
}

void AddHeroButton::showHover(bool over) {
  if (avatar_) avatar_->setFilters(over ? glow_ : FilterList{});
}

}  // namespace qv
