/*
 * Recognises a horizontal swipe by comparing the pointer with its press position on each frame. A
 * press on the target starts the tracking; releasing the button, moving too far vertically or
 * completing the swipe ends it. The callback runs at most once for a press.
 */
#include "ui/paging/PageSwipe.h"

#include <cmath>

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"
#include "ui/base/UiContext.h"

namespace qv {

std::shared_ptr<PageSwipe> PageSwipe::create(std::shared_ptr<DisplayObject> target,
                                             std::function<void(Direction)> onSwipe) {
  auto swipe = std::shared_ptr<PageSwipe>(new PageSwipe);
  swipe->target_ = target;
  swipe->onSwipe_ = std::move(onSwipe);
  swipe->press_ = target->on(MouseEvent::kMouseDown, std::weak_ptr<PageSwipe>(swipe),
                             [](PageSwipe& self, MouseEvent&) { self.press(); });
  return swipe;
}

Point PageSwipe::pointer() const {
  auto target = target_.lock();
  auto stage = target ? target->stage() : nullptr;
  double scale = UiContext::current().scaleCoef();
  Point p = stage ? stage->pointerPosition() : Point{};
  // Divided by the interface scale, so the thresholds mean the same at any scale: 40 stage units
  // at scale 2 count as 20.
  return {p.x / scale, p.y / scale};
}

void PageSwipe::press() {
  auto target = target_.lock();
  auto stage = target ? target->stage() : nullptr;
  if (!stage) return;
  start_ = pointer();
  tracking_ = true;
  started_ = false;
  frames_ = Loop::main().onFrame([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->frame();
  });
  // Listens on the stage, as the button may be released away from the target.
  release_ =
      stage->on(MouseEvent::kMouseUp, weak_from_this(), [](PageSwipe& self, MouseEvent&) { self.end(); });
}

void PageSwipe::frame() {
  if (!tracking_) return;
  Point now = pointer();
  double dx = now.x - start_.x;
  double dy = now.y - start_.y;
  if (!started_) {
    if (std::abs(dx) <= kSlop && std::abs(dy) <= kSlop) return;
    // Vertical movement is tested first, so a diagonal beyond the slop both ways is no swipe. Once
    // started, vertical movement is ignored.
    if (std::abs(dy) > kSlop) {
      end();
      return;
    }
    started_ = true;
  }
  if (std::abs(dx) > kDistance) {
    auto direction = dx < 0 ? Direction::Left : Direction::Right;
    // Tracking stops before the callback, so a handler that destroys this object or changes the
    // page meets no running frame check.
    end();
    if (onSwipe_) onSwipe_(direction);
  }
}

void PageSwipe::end() {
  tracking_ = false;
  frames_.cancel();
  release_.cancel();
}

void PageSwipe::destroy() {
  end();
  press_.cancel();
  onSwipe_ = nullptr;
}

}  // namespace qv
