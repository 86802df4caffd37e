/*
 * Builds a clip inside a graphic, sizes the panel and masks the clip to it. init creates the clip
 * and a mask that is not yet attached, doSize settles the size and redraws the mask's rectangle,
 * and render attaches the mask. masked_ records that the mask is attached: repeated renders skip
 * the step, and clean undoes it so that a later render can attach it again.
 */
#include "ui/content/ImagePanel.h"

#include "platform/display/Graphics.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<ImagePanel> ImagePanel::create(const Config& config) {
  return make<ImagePanel>(config);
}

void ImagePanel::configure(const Config& config) {
  InteractivePanel::configure(config);
  fitWidth_ = config.fitWidth;
  fitHeight_ = config.fitHeight;
}

void ImagePanel::init() {
  // The clip exists before the base binds click, hover and swipe to it.
  auto graphic = Sprite::create();
  clip_ = Sprite::create();
  graphic->addChild(clip_);
  mask_ = Shape::create();
  setGraphic(graphic);
  setInteractionClip(clip_);
}

void ImagePanel::doSize() {
  if (auto owner = parent()) {
    if (fitWidth_) setWidth(owner->innerWidth());
    if (fitHeight_) setHeight(owner->innerHeight());
  }
  // A side still at 0 is derived from the other: ratio 1.5 with height 200 gives width 300. When
  // both sides are set, the ratio changes nothing.
  if (aspectRatio_ > 0) {
    if (width() == 0 && height() > 0) setWidth(height() * aspectRatio_);
    if (height() == 0 && width() > 0) setHeight(width() / aspectRatio_);
  }
  InteractivePanel::doSize();
  Graphics& g = mask_->graphics();
  // Without clearing, rectangles of earlier sizes would stay and a panel that shrank would still
  // show its old area.
  g.clear();
  g.beginFill(0x000000);
  g.drawRect(0, 0, width(), height());
  g.endFill();
}

void ImagePanel::render() {
  InteractivePanel::render();
  if (masked_ || !graphic()) return;
  graphic()->addChild(mask_);
  clip_->setMask(mask_);
  masked_ = true;
}

void ImagePanel::clean() {
  if (masked_) {
    clip_->setMask(nullptr);
    mask_->removeFromParent();
    masked_ = false;
  }
  InteractivePanel::clean();
}

void ImagePanel::centerClipImage(const DisplayObject& image) {
  // A negative offset is normal: an image 300 high in a panel 200 high puts the clip at -50, so
  // the mask cuts 50 from the top and 50 from the bottom.
  if (image.height() != height()) clip_->setY((height() - image.height()) / 2);
  if (image.width() != width()) clip_->setX((width() - image.width()) / 2);
}

void ImagePanel::fitClipImage(DisplayObject& image, bool byHeight) {
  double w = image.width(), h = image.height();
  // An image without a size is left alone, as the scaling below divides by w or h.
  if (w <= 0 || h <= 0) return;
  if (byHeight) {
    // Uses the size read before either setter ran. A 400 by 200 image in a panel 100 high becomes
    // 100 / 200 * 400 = 200 wide.
    image.setWidth(height() / h * w);
    image.setHeight(height());
  } else {
    image.setHeight(width() / w * h);
    image.setWidth(width());
  }
}

void ImagePanel::teardown() {
  if (masked_) clip_->setMask(nullptr);
  mask_.reset();
  InteractivePanel::teardown();
}

}  // namespace qv
