/*
 * Shows one image centred in the panel and masked to its box. configure fetches the pixels through
 * the shared image source, doSize redraws the mask and places the bitmap, and render adds both to
 * the graphic. Without an image the panel still sizes and renders.
 */
#include "ui/content/BitmapPanel.h"

#include <algorithm>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "ui/component/Make.h"

namespace qv {

namespace {
BitmapPanel::ImageSource& imageSource() {
  static BitmapPanel::ImageSource source;
  return source;
}
}  // namespace

void BitmapPanel::setImageSource(ImageSource source) {
  imageSource() = std::move(source);
}

std::shared_ptr<BitmapPanel> BitmapPanel::create(const Config& config) {
  return make<BitmapPanel>(config);
}

void BitmapPanel::configure(const Config& config) {
  Panel::configure(config);
  mask_ = Shape::create();
  fit_ = config.fit;
  // The source must be set before a panel is configured; a panel made earlier stays without a
  // bitmap.
  if (config.image.empty() || !imageSource()) return;
  if (auto pixels = imageSource()(config.image)) bitmap_ = Bitmap::create(pixels, true);
}

void BitmapPanel::doSize() {
  mask_->graphics().clear();
  mask_->graphics().beginFill(0x000000);
  mask_->graphics().drawRect(0, 0, width(), height());
  mask_->graphics().endFill();
  if (bitmap_) {
    if (fit_ && bitmap_->bitmapData() && width() > 0 && height() > 0) {
      const auto& pixels = *bitmap_->bitmapData();
      // A 400x100 picture in a 200x100 box gets min(1, 0.5, 1) = 0.5; the 1.0 keeps small pictures
      // from growing.
      const double scale = pixels.width() > 0 && pixels.height() > 0
                               ? std::min({1.0, width() / pixels.width(), height() / pixels.height()})
                               : 1.0;
      bitmap_->setScaleX(scale);
      bitmap_->setScaleY(scale);
    }
    // Unscaled, a 300 wide picture in a 200 wide box lands at x = -50, so the mask cuts 50 from
    // each side.
    bitmap_->setPosition(width() / 2 - bitmap_->width() / 2, height() / 2 - bitmap_->height() / 2);
    bitmap_->setMask(mask_);
  }
  Panel::doSize();
}

void BitmapPanel::render() {
  graphic()->addChild(mask_);
  if (bitmap_) graphic()->addChild(bitmap_);
  Panel::render();
}

void BitmapPanel::teardown() {
  if (bitmap_) {
    // Frees the pixels themselves, so the source must hand out a copy nobody else uses.
    if (auto pixels = bitmap_->bitmapData()) pixels->dispose();
    bitmap_->setMask(nullptr);
  }
  bitmap_.reset();
  mask_.reset();
  Panel::teardown();
}

}  // namespace qv
