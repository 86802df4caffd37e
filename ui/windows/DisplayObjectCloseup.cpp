/*
 * Wraps the picture in a container sprite that serves as the window's visual, so the opening tween
 * moves and scales the container and leaves the picture alone. configure fits the picture and
 * centres the window, and createShowTimeline then grows it from the start point to that place. The
 * fade-out is the base class's.
 */
#include "ui/windows/DisplayObjectCloseup.h"

#include "core/util/BitmapUtil.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<DisplayObjectCloseup> DisplayObjectCloseup::create(const Config& config) {
  return make<DisplayObjectCloseup>(config);
}

DisplayObjectCloseup::~DisplayObjectCloseup() = default;

void DisplayObjectCloseup::configure(const Config& config) {
  auto container = Sprite::create();
  Config own = config;
  own.visual = container;
  Window::configure(own);
  setZOrder(ZOrder::CLOSEUPS);
  fromPosition_ = config.fromPosition;
  picture_ = config.displayObject;
  if (picture_) {
    container->addChild(picture_);
    // On a stage of 1000 by 700 the picture is fitted into 900 by 600.
    BitmapUtil::fitInside(*picture_, stageWidth() - kStageMargin, stageHeight() - kStageMargin);
    picture_->setPosition(0, 0);
    // Read after the fitting, so that the window takes the picture's fitted size and not its
    // original one.
    width_ = picture_->width();
    height_ = picture_->height();
  }
  alignCenter();
  if (config.clickAnywhereClose) {
    container->setButtonMode(true);
    container->setUseHandCursor(true);
    click_ =
        container->on(MouseEvent::kClick, std::weak_ptr<DisplayObjectCloseup>(selfAs<DisplayObjectCloseup>()),
                      [](DisplayObjectCloseup& self, MouseEvent&) { self.close(); });
  }
}

std::shared_ptr<Animation> DisplayObjectCloseup::createShowTimeline() {
  auto shown = visual();
  if (!shown) return nullptr;
  // The window's laid-out place is the tween's target, so it is read before the visual is moved to
  // the start point.
  double toX = x(), toY = y();
  shown->setPosition(fromPosition_.x, fromPosition_.y);
  shown->setScale(kStartScale);
  shown->setAlpha(0);
  using P = TweenProperty;
  // The container's scale ends at 1, which shows the picture exactly as configure fitted it.
  return Tween::create(
      {P::accessor(shown, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha).to(1),
       P::accessor(shown, "x", &DisplayObject::x, &DisplayObject::setX).to(toX),
       P::accessor(shown, "y", &DisplayObject::y, &DisplayObject::setY).to(toY),
       P::accessor(shown, "scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX).to(1),
       P::accessor(shown, "scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY).to(1)},
      {.duration = kGrowSeconds, .ease = Ease::sineIn});
}

void DisplayObjectCloseup::clean() {
  click_.cancel();
  Window::clean();
}

void DisplayObjectCloseup::teardown() {
  click_.cancel();
  picture_.reset();  // the container's disposal frees its pixels
  Window::teardown();
}

}  // namespace qv
