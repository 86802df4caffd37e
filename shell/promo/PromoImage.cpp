/*
 * The kind of address is settled once, in configure: a web address gets its stock picture at once,
 * while a content path waits for a callback from the image library. The picture may therefore come
 * before or after rendering, and whichever step runs second puts it on the graphic. A click leads
 * to open, which takes the same two ways apart.
 */
#include "shell/promo/PromoImage.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "shell/common/ShellImages.h"
#include "shell/news/WebLinkButton.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"
#include "ui/windows/DisplayObjectCloseup.h"

namespace qv {

std::shared_ptr<PromoImage> PromoImage::create(const Config& config) {
  return make<PromoImage>(config);
}

void PromoImage::configure(const Config& config) {
  Panel::configure(config);
  url_ = config.url;
  external_ = url_.rfind("http", 0) == 0;
  if (external_) {
    picture_ = UiSkins::instantiate(kLinkSkin);
    return;
  }
  std::weak_ptr<PromoImage> weak = selfAs<PromoImage>();
  // The reply may find the panel gone, hence the weak pointer; without a usable image the panel
  // stays empty and widthAt keeps its 4:3 default.
  ShellImages::load(url_, [weak](std::shared_ptr<BitmapData> image) {
    auto self = weak.lock();
    if (!self || self->destroyed() || !image || image->width() <= 0) return;
    // A copy of its own, so letting the strip go never frees the library's picture.
    self->image_ = image->clone();
    self->picture_ = Bitmap::create(self->image_, true);
    if (self->graphic()) {
      self->graphic()->addChild(self->picture_);
      self->doSize();
    }
  });
}

// Keeps the picture's proportions: a 200 by 100 image at height 50 gives 50 * 200 / 100 = 100.
// Before there is a picture, 50 gives about 66.7.
double PromoImage::widthAt(double height) const {
  if (image_ && image_->height() > 0) return height * image_->width() / image_->height();
  if (picture_ && picture_->height() > 0) return height * picture_->width() / picture_->height();
  return height * 4 / 3;
}

void PromoImage::open() {
  if (external_) {
    WebLinkButton::open(url_);
    return;
  }
  if (!image_ || !graphic()) return;
  DisplayObjectCloseup::Config closeup;
  // The close-up gets its own clone, because teardown disposes image_ and may run while the
  // close-up is still open.
  closeup.displayObject = Bitmap::create(image_->clone(), true);
  const Point at = graphic()->localToGlobal({width() / 2, height() / 2});
  closeup.fromPosition = at;
  closeup.clickAnywhereClose = true;
  DisplayObjectCloseup::create(closeup)->render();
}

void PromoImage::doSize() {
  if (picture_) {
    picture_->setX(kInset);
    picture_->setY(kInset);
    picture_->setWidth(std::max(1.0, width() - 2 * kInset));
    picture_->setHeight(std::max(1.0, height() - 2 * kInset));
  }
  Panel::doSize();
}

void PromoImage::render() {
  if (picture_) graphic()->addChild(picture_);
  // Subscribes once, however often render runs.
  if (!tap_.active()) {
    std::weak_ptr<PromoImage> weak = selfAs<PromoImage>();
    tap_ = graphic()->on(MouseEvent::kClick, [weak](MouseEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->open();
    });
  }
  Panel::render();
}

void PromoImage::teardown() {
  tap_.cancel();
  if (auto image = std::exchange(image_, nullptr)) image->dispose();
  picture_.reset();
  Panel::teardown();
}

}  // namespace qv
