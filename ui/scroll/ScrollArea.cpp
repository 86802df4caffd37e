/*
 * Scrolls content along one axis by drag, by coasting after release or by a bar percentage. Press
 * starts a frame listener, and frameStep turns pointer movement or remaining speed into an offset
 * that calculatePan clamps and shows. While the snapshot is visible a crop of it moves; otherwise
 * the live holder does. Release computes a speed one frame later and either coasts or stops. The
 * flags pan_ and mouseDown_ and a nonzero velocity_ decide which of these phases is running, and
 * stop() refuses to end while the finger is down or a coast runs.
 */
#include "ui/scroll/ScrollArea.h"

#include <cmath>

#include "core/callbacks/CallLater.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ui/base/UiContext.h"
#include "ui/component/ComponentEvent.h"
#include "ui/component/Make.h"
#include "ui/scroll/HolderSnapshot.h"

namespace qv {

namespace {

double scale() {
  return UiContext::current().scaleCoef();
}
Point whole(Point p) {
  return {std::trunc(p.x), std::trunc(p.y)};
}

}  // namespace

// Whole milliseconds: 60 frames a second give 16.
int ScrollArea::msPerFrame() {
  return static_cast<int>(1000 / Loop::main().frameRate());
}

std::shared_ptr<ScrollArea> ScrollArea::create(const Config& config) {
  return make<ScrollArea>(config);
}

void ScrollArea::configure(const Config& config) {
  layout_ = config.layout;
  horizontal_ = config.horizontal;
  contentPadding_ = config.contentPadding;
  nonInteractive_ = config.nonInteractiveContent;
  mask_ = Shape::create();
  holderBackground_ = Shape::create();
  bmpDisplay_ = Bitmap::create(nullptr, true, PixelSnapping::Auto);
  bmpHolder_ = Sprite::create();
  bmpHolder_->addChild(bmpDisplay_);
  bmpHolder_->setVisible(false);
  // A supplied clip lends its "holder" as the content container and its "frame" as the window
  // size. Without such a holder an empty sprite is made.
  if (config.contentClip) {
    holder_ = config.contentClip->getChild<DisplayObjectContainer>("holder");
    if (auto frame = config.contentClip->getChildByName("frame")) {
      width = frame->width();
      height = frame->height();
    }
  }
  if (!holder_) holder_ = Sprite::create();
}

ScrollArea::~ScrollArea() {
  destroy();
}

bool ScrollArea::snapshotShown() const {
  return bmpHolder_ && bmpHolder_->visible();
}

Point ScrollArea::pointer() const {
  auto stage = holder_ ? holder_->stage() : nullptr;
  Point device = stage ? stage->pointerPosition() : Point{};
  return {device.x / scale(), device.y / scale()};
}

void ScrollArea::doSize() {
  mask_->graphics().clear();
  mask_->graphics().beginFill(0xFF0000);
  mask_->graphics().drawRect(x, y, width, height);
  mask_->graphics().endFill();
  bmpHolder_->setPosition(x, y);
  // Undoes the device scale at which the snapshot was drawn.
  bmpDisplay_->setScale(1 / scale());
}

void ScrollArea::renderTo(const std::shared_ptr<DisplayObjectContainer>& container) {
  auto weak = weak_from_this();
  holderPress_ =
      holder_->on(MouseEvent::kMouseDown, weak, [](ScrollArea& self, MouseEvent& e) { self.press(e); });
  snapshotPress_ =
      bmpHolder_->on(MouseEvent::kMouseDown, weak, [](ScrollArea& self, MouseEvent& e) { self.press(e); });
  holderX_ = holderY_ = 0;
  holder_->setPosition(x, y);
  holder_->setMask(mask_);
  // Placed at the bottom of the holder, and just once, because the holder keeps it between
  // renders.
  if (holderBackground_->parentObject() != holder_.get()) holder_->addChildAt(holderBackground_, 0);
  container->addChild(mask_);
  container->addChild(holder_);
  container->addChild(bmpHolder_);
}

void ScrollArea::cleanFrom(const std::shared_ptr<DisplayObjectContainer>& container) {
  holderPress_.cancel();
  snapshotPress_.cancel();
  for (const auto& part :
       {std::static_pointer_cast<DisplayObject>(mask_), std::static_pointer_cast<DisplayObject>(holder_),
        std::static_pointer_cast<DisplayObject>(bmpHolder_)})
    if (part->parentObject() == container.get()) container->removeChild(part);
}

double ScrollArea::contentHeight() const {
  // The background is left out, as it is sized from this result and would otherwise hold the
  // extent at its old size.
  return 2 * contentPadding_ + HolderSnapshot::bounds(*holder_, holderBackground_.get()).height;
}
double ScrollArea::contentWidth() const {
  return 2 * contentPadding_ + HolderSnapshot::bounds(*holder_, holderBackground_.get()).width;
}

double ScrollArea::scrollPercentage() const {
  // Zero or negative while the content fills the window: a window of 200 over 500 gives -300, so
  // an offset of -150 reads as 50 percent. A range of 0 returns early to avoid the division.
  double range = windowSize() - contentExtent();
  if (range == 0) return 0;
  return (horizontal_ ? holderX_ : holderY_) * 100 / range;
}

// The inverse of scrollPercentage: 25 percent of a range of -300 is -75. Ignored during a drag or
// coast, which own the offset then.
void ScrollArea::barUpdate(double percentage) {
  if (pan_) return;
  double extent = contentExtent();
  offset() = extent > windowSize() ? (windowSize() - extent) * percentage / 100 : 0;
  calculatePan();
}

// Clamps the offset, shows it and sends the pan notice. Returns false when the offset was held at
// an end, which frameStep takes as the sign to end a coast.
bool ScrollArea::calculatePan() {
  if (destroyed_) return false;
  double limit = windowSize() - contentExtent();
  double& current = offset();
  if (pan_) current = (horizontal_ ? startHolderX_ + delta_.x : startHolderY_ + delta_.y);
  bool hit = false;
  if (current > 0) current = 0, hit = true;
  if (current < limit) current = limit, hit = true;
  // Must come last: content of 150 in a window of 200 has a limit of 50, and the test before would
  // push it there instead of to 0.
  if (limit > 0) current = 0, hit = true;
  if (snapshotShown() && bmpCache_) {
    double s = scale();
    Rect window{-holderX_ * s, -holderY_ * s, width * s, height * s};
    auto copy = bmpCache_->crop(window.intersection(bmpCache_->rect()));
    bmpDisplay_->setBitmapData(copy);
    // Disposed once the display has moved on to the new crop.
    if (shownCopy_) shownCopy_->dispose();
    shownCopy_ = copy;
  } else {
    placeHolder();
  }
  ComponentEvent notice(ComponentEvent::ON_SCROLL_AREA_PAN);
  dispatchEvent(notice);
  return !hit;
}

void ScrollArea::placeHolder() {
  holder_->setPosition(x + holderX_, y + holderY_);
}

void ScrollArea::press(MouseEvent&) {
  if (destroyed_) return;
  last_ = whole(pointer());
  mouseDown_ = true;
  avgDelta_ = 0;
  // A press on coasting content starts no new listeners, since those of the coast still run. The
  // next frame decides whether the finger has caught it.
  if (velocity_ != 0) {
    CallLater::create()->onNextFrame([weak = weak_from_this()] {
      if (auto self = weak.lock()) self->catchTest();
    });
    return;
  }
  // Content that fits the window cannot be dragged, so no frame work is started.
  if (contentExtent() <= windowSize()) return;
  dragStart_ = last_;
  startHolderX_ = holderX_;
  startHolderY_ = holderY_;
  startListening();
}

void ScrollArea::startListening() {
  frames_ = Loop::main().onFrame([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->frameStep();
  });
  if (auto stage = holder_->stage())
    stageRelease_ = stage->on(MouseEvent::kMouseUp, weak_from_this(),
                              [](ScrollArea& self, MouseEvent&) { self.release(); });
}

void ScrollArea::stopListening() {
  frames_.cancel();
  stageRelease_.cancel();
}

void ScrollArea::frameStep() {
  if (destroyed_) return;
  Point q = pointer();
  // Last position minus the new one, so movement to the right or downwards is negative. Before the
  // pan starts last_ stays at the press point, and this is the whole distance moved.
  Point step = whole({last_.x - q.x, last_.y - q.y});
  if (!pan_) {
    if (!bmpCache_) cacheContentAsBitmap();
    if (std::abs(along(step)) <= SWIPE_TOLERANCE) return;
    // Movement too far across the scroll axis gives up the gesture. The flag is cleared first,
    // because stop() does nothing while the finger counts as down.
    if (std::abs(across(step)) > SWIPE_TOLERANCE) {
      mouseDown_ = false;
      stop();
      return;
    }
    // The drag is measured from here, so the tolerance already used up does not make the content
    // jump.
    dragStart_ = whole(q);
    showSnapshot(true);
    panCounter_ = 1;
    pan_ = true;
  }
  last_ = whole(q);
  // A running average that halves the weight of older frames: steps of 8 and then 4 from rest give
  // 4 and 4.
  avgDelta_ = (avgDelta_ + along(step)) / 2;
  if (velocity_ != 0) {
    double t = static_cast<double>(Loop::main().nowMs() - coastStart_);
    (horizontal_ ? delta_.x : delta_.y) += velocity_ * (1 - t / coastDuration_) * msPerFrame();
    if (t >= coastDuration_) {
      endCoast();
      return;
    }
  } else {
    delta_ = {last_.x - dragStart_.x, last_.y - dragStart_.y};
  }
  ++panCounter_;
  // Half the frames are skipped on mobile, but delta_ has already been updated, so no movement is
  // lost.
  if (UiContext::current().device().isMobile() && panCounter_ % 2 == 1) return;
  bool clear = calculatePan();
  if (!clear && velocity_ != 0) endCoast();
}

void ScrollArea::endCoast() {
  // Zeroed before stop(), which would otherwise return at once.
  velocity_ = 0;
  avgDelta_ = 0;
  stop();
}

void ScrollArea::release() {
  if (destroyed_) return;
  mouseDown_ = false;
  // The delay leaves pan_ set for the rest of this frame, so a click from the same release can
  // still be told from a drag.
  CallLater::create()->onNextFrame([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->computeVelocity();
  });
}

void ScrollArea::computeVelocity() {
  if (destroyed_) return;
  if (pan_ && avgDelta_ != 0) {
    // Negated because the steps run opposite to the pointer. An average of -10 at 20 ms a frame
    // gives 0.5 units a millisecond, and the next lines a coast of 500 ms. At 0.1 or less the pan
    // ends instead.
    velocity_ = -avgDelta_ / msPerFrame();
    coastStart_ = Loop::main().nowMs();
    coastDuration_ = std::abs(velocity_) * 1000;
    if (std::abs(velocity_) > 0.1) return;
  }
  velocity_ = 0;
  stop();
}

void ScrollArea::catchTest() {
  if (destroyed_) return;
  // The press reset the average, so a value this small means the finger is resting on the content,
  // and the coast ends.
  if (avgDelta_ >= -1 && avgDelta_ <= 1) {
    velocity_ = 0;
    // Shifts the start so that the current delta_ is kept: with the finger at 120 and a delta of
    // -40 it becomes 160, and moving to 118 gives -42.
    dragStart_ = {last_.x - delta_.x, last_.y - delta_.y};
  }
}

void ScrollArea::stop() {
  if (velocity_ != 0 || mouseDown_ || destroyed_) return;
  stopListening();
  // Non-interactive content goes on showing its snapshot after the pan; clearCache brings the live
  // holder back.
  if (!nonInteractive_) showSnapshot(false);
  placeHolder();
  pan_ = false;
}

void ScrollArea::showSnapshot(bool shown) {
  holder_->setVisible(!shown);
  bmpHolder_->setVisible(shown);
}

void ScrollArea::cacheContentAsBitmap() {
  auto snapshot = HolderSnapshot::take(*holder_, mask_, scale(), holderBackground_.get());
  if (!snapshot) return;
  // The old picture is dropped only once a new one exists, so empty content leaves the cache
  // untouched.
  if (bmpCache_) bmpCache_->dispose();
  bmpCache_ = snapshot;
  if (nonInteractive_) {
    showSnapshot(true);
    calculatePan();
  }
}

void ScrollArea::clearCache() {
  if (bmpCache_) bmpCache_->dispose();
  bmpCache_.reset();
  if (nonInteractive_) showSnapshot(false);
}

void ScrollArea::clearHolderBackground() {
  holderBackground_->graphics().clear();
}

// Covers the full content along the scroll axis and the window across it, at zero opacity. It adds
// to the shape without clearing it; clearHolderBackground does that.
void ScrollArea::renderHolderBackground() {
  double w = horizontal_ ? contentWidth() : width;
  double h = horizontal_ ? height : contentHeight();
  if (w <= 0 || h <= 0) return;
  holderBackground_->graphics().beginFill(0x000000, 0);
  holderBackground_->graphics().drawRect(0, 0, w, h);
  holderBackground_->graphics().endFill();
}

// May run more than once, as the destructor calls it too. The flag is set first, so that delayed
// callbacks which still find the object return without acting.
void ScrollArea::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  stopListening();
  holderPress_.cancel();
  snapshotPress_.cancel();
  if (bmpCache_) bmpCache_->dispose();
  if (shownCopy_) shownCopy_->dispose();
  bmpCache_.reset();
  shownCopy_.reset();
  if (bmpDisplay_) bmpDisplay_->setBitmapData(nullptr);
  if (holder_) holder_->setMask(nullptr);
  velocity_ = 0;
  pan_ = false;
}

}  // namespace qv
