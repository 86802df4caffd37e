/*
 * Shows a skin's picture scaled down to the space it gets. The natural size is stored once in
 * configure, and each doSize works out the scale, position and height from it.
 */
#include "shell/help/HelpPicture.h"

#include <algorithm>

#include "platform/display/DisplayObjectContainer.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<HelpPicture> HelpPicture::create(const Config& config) {
  return make<HelpPicture>(config);
}

// A box side of 0 sets no limit, and a picture without size gives 1. A 400 by 200 picture in a 300
// by 100 box gets the smaller of 0.75 and 0.5.
double HelpPicture::fitScale(double pictureWidth, double pictureHeight, double boxWidth, double boxHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0) return 1;
  double scale = 1;
  if (boxWidth > 0) scale = std::min(scale, boxWidth / pictureWidth);
  if (boxHeight > 0) scale = std::min(scale, boxHeight / pictureHeight);
  return std::max(scale, 0.0);
}

void HelpPicture::configure(const Config& config) {
  Panel::configure(config);
  maxHeight_ = config.maxHeight;
  picture_ = UiSkins::instantiate(config.skin);
  if (!picture_) return;
  // Measured before any scaling, so repeated layouts do not shrink the picture further.
  naturalWidth_ = picture_->width();
  naturalHeight_ = picture_->height();
  if (graphic()) graphic()->addChild(picture_);
}

void HelpPicture::doSize() {
  scale_ = fitScale(naturalWidth_, naturalHeight_, width(), maxHeight_);
  if (picture_) {
    picture_->setScaleX(scale_);
    picture_->setScaleY(scale_);
    picture_->setX(std::max(0.0, (width() - naturalWidth_ * scale_) / 2));
  }
  setHeight(naturalHeight_ * scale_);
  Panel::doSize();
}

void HelpPicture::teardown() {
  picture_.reset();
  Panel::teardown();
}

}  // namespace qv
