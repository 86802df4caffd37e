/*
 * Draws a square tile in layers: a frame skin, the picture clipped by a second copy of that skin,
 * then the caption and the button. init builds the layers and starts the picture load, and place
 * sets every size and position from side_. It runs again after each resize and when the picture
 * arrives, so the order of those two does not matter.
 */
#include "market/store/CustomizeHeroMarketButton.h"

#include <algorithm>

#include "market/store/MarketPicture.h"
#include "market/store/MarketTileLabel.h"
#include "platform/display/Bitmap.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<CustomizeHeroMarketButton> CustomizeHeroMarketButton::create(const Config& config) {
  return make<CustomizeHeroMarketButton>(config);
}

void CustomizeHeroMarketButton::init() {
  auto tile = Sprite::create();
  tile->setName("customizeHero");
  setGraphic(tile);
  setInteractionClip(tile);
  // Two instances are needed because one is drawn as the background while the other serves as the
  // picture's mask.
  frame_ = UiSkins::instantiate("CrudeMask");
  mask_ = UiSkins::instantiate("CrudeMask");
  tile->addChild(frame_);
  tile->addChild(mask_);
  label_ = MarketTileLabel::create(ClipUtil::languageText("outfit_customize_hero"), side_ - 2 * kMargin);
  tile->addChild(label_);
  button_ = std::dynamic_pointer_cast<SimpleButton>(UiSkins::instantiate("PrimaryButton"));
  if (button_) {
    ClipUtil::applyButtonLabel(*button_, "outfit_customize_hero_button");
    tile->addChild(button_);
  }
  // The load may finish after the tile is gone, so both callbacks hold it weakly, and the first
  // one reports whether the picture is still wanted.
  std::weak_ptr<CustomizeHeroMarketButton> weak = selfAs<CustomizeHeroMarketButton>();
  MarketPicture::load(
      NEW_CHARACTER,
      [weak] {
        auto self = weak.lock();
        return self && !self->destroyed();
      },
      [weak](std::shared_ptr<Bitmap> picture) {
        if (auto self = weak.lock()) self->showPicture(std::move(picture));
      });
  place();
}

void CustomizeHeroMarketButton::doSize() {
  // The square takes the width the grid offers, up to its largest side.
  if (auto holder = parent(); holder && holder->innerWidth() > 0)
    side_ = std::min(kMaxSide, holder->innerWidth());
  place();
  MarketTile::doSize();
}

void CustomizeHeroMarketButton::place() {
  setWidth(side_);
  setHeight(side_);
  for (const auto& square : {frame_, mask_})
    if (square) {
      square->setWidth(side_);
      square->setHeight(side_);
    }
  if (picture_) {
    picture_->setWidth(side_);
    picture_->setHeight(side_);
  }
  if (!label_) return;
  label_->setWidth(side_ - 2 * kMargin);
  label_->setX(kMargin);
  // Caption, gap and button are centred as one stack. With a side of 304, a caption 40 high and a
  // button 30 high, the stack is 80, the caption sits at 112 and the button at 162.
  const double buttonHeight = button_ ? button_->height() : 0;
  const double stack = label_->height() + kMargin + buttonHeight;
  label_->setY((side_ - stack) / 2);
  if (button_) {
    button_->setX((side_ - button_->width()) / 2);
    button_->setY(label_->y() + label_->height() + kMargin);
  }
}

void CustomizeHeroMarketButton::showPicture(std::shared_ptr<Bitmap> picture) {
  auto tile = graphic();
  // A picture is accepted once, and only while the tile still has its graphic.
  if (!tile || picture_) return;
  picture_ = std::move(picture);
  // Index 1 puts the picture above the frame and below the caption and button.
  tile->addChildAt(picture_, 1);
  picture_->setMask(mask_);
  place();
}

void CustomizeHeroMarketButton::teardown() {
  picture_.reset();
  mask_.reset();
  frame_.reset();
  label_.reset();
  button_.reset();
  MarketTile::teardown();
}

}  // namespace qv
