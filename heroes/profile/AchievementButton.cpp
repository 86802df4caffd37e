/*
 * Builds an achievement tile from a record or from a raw row, fitting the picture into a band over
 * the heading. The settings are only stored by configure; init then makes the clip, places the
 * picture and wires the tap, which hands the tile itself to the stored handler. The heading's
 * width is the measure for the picture's width and centring, so it is looked up first.
 */
#include "heroes/profile/AchievementButton.h"

#include <algorithm>

#include "game/reference/Achievement.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<AchievementButton> AchievementButton::create(const Config& config) {
  return make<AchievementButton>(config);
}

AchievementButton::~AchievementButton() = default;

void AchievementButton::configure(const Config& config) {
  InteractivePanel::configure(config);
  achievement_ =
      config.achievement
          ? config.achievement
          : std::make_shared<Achievement>(config.params.is_object() ? config.params : Json::object());
  noText_ = config.noText;
  onClick_ = config.onClick;
}

void AchievementButton::init() {
  auto clip = UiSkins::clip(kSkin);
  setGraphic(clip);
  setInteractionClip(clip);
  const auto& root = graphic();
  auto heading = SkinParts::find<TextField>(root, "heading");
  // Without a heading the band is 0: the width then puts no limit on the picture, which is centred
  // on x 0.
  const double band = heading ? heading->width() : 0;
  if (auto holder = SkinParts::find<DisplayObjectContainer>(root, "imageHolder"))
    if (auto picture = achievement_->getAchievementImage()) {
      // A picture larger than the band is shown smaller, never larger than drawn.
      const double fit = std::min({1.0, kPictureBand / std::max(1.0, picture->height()),
                                   band > 0 ? band / std::max(1.0, picture->width()) : 1.0});
      // The fit multiplies the scale the picture already has. A picture 400 by 200 over a heading
      // 150 wide gets min(1, 100 / 200, 150 / 400) = 0.375 and shows at 150 by 75.
      picture->setScaleX(picture->scaleX() * fit);
      picture->setScaleY(picture->scaleY() * fit);
      // Width and height are read again after scaling, so the centring uses the shown size: 150 by
      // 75 in a band of 150 lands at x 0, y 12.5.
      picture->setX((band - picture->width()) / 2);
      picture->setY((kPictureBand - picture->height()) / 2);
      holder->addChild(picture);
      hasPicture_ = true;
    }
  if (heading) {
    ClipUtil::applyText(*heading, achievement_->name);
    heading->setVisible(!noText_);
  }
  if (root && achievement_->id) root->setName("achievement" + std::to_string(achievement_->id));
  if (onClick_) {
    // The tile keeps this callback itself, so a strong pointer in it would keep the tile alive for
    // good.
    std::weak_ptr<AchievementButton> weak = selfAs<AchievementButton>();
    click(Callback([weak] {
      auto self = weak.lock();
      if (self && !self->destroyed() && self->onClick_) self->onClick_(*self);
    }));
  }
}

double AchievementButton::height() const {
  // A heading hidden by noText still counts, as its text is set all the same; tiles with and
  // without text keep the same height for the same name.
  auto heading = SkinParts::find<TextField>(graphic(), "heading");
  return heading ? heading->y() + heading->height() : InteractivePanel::height();
}

void AchievementButton::teardown() {
  onClick_ = nullptr;
  achievement_.reset();
  InteractivePanel::teardown();
}

}  // namespace qv
