/*
 * Shows a drawn scene at once and swaps in the menu image when it arrives. Both go through show,
 * which replaces the current picture and records its natural size, and fitPicture scales it from
 * that size to cover the stage. The image is requested on the first render that finds ShellImages
 * installed.
 */
#include "shell/bars/PageBackground.h"

#include <algorithm>
#include <cmath>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenProperty.h"
#include "shell/common/ShellImages.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<PageBackground> PageBackground::create() {
  return make<PageBackground>({.visual = Sprite::create()});
}

void PageBackground::built() {
  Widget::built();
  auto drawn = UiSkins::instantiate(kDrawnSkin);
  show(drawn, drawn->width(), drawn->height(), false);
  // Registered by name so that the fit can be run again as a recorded call, which imageArrived
  // relies on.
  registerCall("fitPicture", [this] { fitPicture(); });
  alignCenter();
}

PageBackground::~PageBackground() = default;

void PageBackground::render() {
  Widget::render();
  if (UiContext::current().allowUIAnimations()) {
    auto alpha = TweenProperty::accessor(selfAs<Visual>(), "alpha", &Visual::alpha, &Visual::setAlpha);
    Tween::run({alpha.fromTo(0, 1)});
  }
  // The flag is set only when a request really goes out, so a render before ShellImages is
  // installed leaves a later one free to ask.
  if (requested_ || !ShellImages::installed()) return;
  requested_ = true;
  std::weak_ptr<PageBackground> weak = selfAs<PageBackground>();
  ShellImages::load(kImagePath, [weak](std::shared_ptr<BitmapData> image) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->imageArrived(image);
  });
}

void PageBackground::imageArrived(const std::shared_ptr<BitmapData>& image) {
  // A missing or empty image leaves the drawn scene in place, and the check also keeps zero out of
  // the divisions below.
  if (!image || image->width() <= 0 || image->height() <= 0) return;
  // A copy of its own, so disposing the background never frees the library's pixels. On a scaled
  // UI a picture shown smaller is kept at the size it shows, which spares its memory.
  const double scale = coverSize(image->width(), image->height()).second / image->height();
  std::shared_ptr<BitmapData> copy;
  if (UiContext::current().scaleCoef() != 1 && scale < 1) {
    // An image 1500 high that shows at 757.5 has scale 0.505 and is kept 758 high. Rounding up
    // avoids losing a part pixel, and the minimum of 1 keeps the bitmap valid.
    copy = BitmapData::create(std::max(1, static_cast<int>(std::ceil(image->width() * scale))),
                              std::max(1, static_cast<int>(std::ceil(image->height() * scale))));
    copy->draw(*image, {.matrix = Matrix::scaling(scale, scale), .smoothing = true});
  } else {
    copy = image->clone();
  }
  auto bitmap = Bitmap::create(copy, true);
  show(bitmap, copy->width(), copy->height(), true);
  applyFullScreenMode(nullptr);  // places the new picture by the recorded fit and centring
}

void PageBackground::show(std::shared_ptr<DisplayObject> picture, double width, double height, bool image) {
  auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(visual());
  if (!container) return;
  if (picture_) container->removeChild(picture_);
  picture_ = std::move(picture);
  pictureWidth_ = width;
  pictureHeight_ = height;
  showsImage_ = image;
  container->addChild(picture_);
  fitPicture();
}

std::pair<double, double> PageBackground::coverSize(double width, double height) const {
  const double boxWidth = stageWidth() + kOverscan, boxHeight = stageHeight() + kOverscan;
  // A stage of 1000 by 600 gives a box of 1010 by 610. An 800 by 600 picture is narrower in
  // proportion, so it takes the full width and becomes 1010 by 757.5, with the extra height
  // falling outside.
  if (boxWidth / boxHeight > width / height) return {boxWidth, boxWidth * height / width};
  return {boxHeight * width / height, boxHeight};
}

void PageBackground::fitPicture() {
  if (!picture_ || pictureWidth_ <= 0 || pictureHeight_ <= 0) return;
  auto [width, height] = coverSize(pictureWidth_, pictureHeight_);
  // The scale is computed from the recorded natural size, not the current one, so repeated fits
  // don't build up.
  picture_->setScaleX(width / pictureWidth_);
  picture_->setScaleY(height / pictureHeight_);
}

void PageBackground::fade() {
  if (!rendered() || destroyed() || !UiContext::current().allowUIAnimations()) return;
  auto alpha = TweenProperty::accessor(selfAs<Visual>(), "alpha", &Visual::alpha, &Visual::setAlpha);
  Tween::run({alpha.to(0)});
}

void PageBackground::teardown() {
  picture_.reset();
  Widget::teardown();
}

}  // namespace qv
