/*
 * Drags one large item behind a mask, using a bitmap in place of the live content. A press starts
 * a frame listener; past the slop the holder is hidden and calculatePan shows a moving crop of the
 * snapshot. On release the holder returns at the final offset and the "pan" callback runs.
 * Programmatic moves go through the same calculatePan but place the live holder at once. The
 * snapshot is kept between drags until wrapping, updating or teardown clears it.
 */
#include "ui/scroll/PanPanel.h"

#include <cmath>

#include "core/callbacks/CallLater.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/scroll/HolderSnapshot.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
double scale() {
  return UiContext::current().scaleCoef();
}
Point whole(Point p) {
  return {std::trunc(p.x), std::trunc(p.y)};
}
}  // namespace

std::shared_ptr<PanPanel> PanPanel::create(const Config& config) {
  return make<PanPanel>(config);
}

PanPanel::~PanPanel() = default;

void PanPanel::configure(const Config& config) {
  Panel::configure(config);
  // A mask supplied beforehand is kept. The default is drawn with a real extent, so that doSize
  // has something to stretch.
  if (!mask_) {
    auto shape = Shape::create();
    shape->graphics().beginFill(0x000000);
    shape->graphics().drawRect(0, 0, 100, 100);
    shape->graphics().endFill();
    mask_ = shape;
  }
  holder_ = Sprite::create();
  bmpDisplay_ = Bitmap::create(nullptr, true, PixelSnapping::Auto);
  bmpDisplay_->setVisible(false);
}

// The pointer in whole UI units, or the origin while the holder is on no stage.
Point PanPanel::pointer() const {
  auto stage = holder_ ? holder_->stage() : nullptr;
  Point device = stage ? stage->pointerPosition() : Point{};
  return whole({device.x / scale(), device.y / scale()});
}

void PanPanel::doSize() {
  const Insets& m = margin();
  // A width of 300.7 with margins of 10 on both sides gives a view of 280.
  viewWidth_ = std::trunc(width() - m.left - m.right);
  viewHeight_ = std::trunc(height() - m.top - m.bottom);
  mask_->setPosition(m.left, m.top);
  mask_->setWidth(viewWidth_);
  mask_->setHeight(viewHeight_);
  bmpDisplay_->setPosition(m.left, m.top);
  // The snapshot holds scale() pixels to a unit, so the bitmap is shrunk by the same factor: at 2,
  // 200 pixels cover 100 units.
  bmpDisplay_->setScale(1 / scale());
  Panel::doSize();
}

void PanPanel::doWrap() {
  Panel::doWrap();
  // New content makes the snapshot stale, and its new size may put the old offset out of range, so
  // redoPan clamps it again.
  clearCache();
  redoPan();
}

void PanPanel::update(ComponentEvent* event) {
  clearCache();
  Panel::update(event);
}

void PanPanel::render() {
  Panel::render();
  placeHolder();
  holder_->setMask(mask_);
  if (item()) item()->doLayoutTo(holder_);
  graphic()->addChild(mask_);
  graphic()->addChild(holder_);
  graphic()->addChild(bmpDisplay_);
  press_ = holder_->on(MouseEvent::kMouseDown, std::weak_ptr<PanPanel>(selfAs<PanPanel>()),
                       [](PanPanel& self, MouseEvent&) { self.press(); });
}

void PanPanel::placeHolder() {
  holder_->setPosition(margin().left + holderX_, margin().top + holderY_);
}

void PanPanel::firePan() {
  callbackManager().execute("pan", {Value(selfAs<Component>())});
}

// Runs the pan calculation with a drag of zero, which leaves the offset alone unless it is now out
// of range.
void PanPanel::redoPan() {
  startHolderX_ = holderX_;
  startHolderY_ = holderY_;
  start_ = current_ = {};
  calculatePan();
}

void PanPanel::panTo(Point point) {
  startHolderX_ = std::trunc(holderX_ + viewWidth_ / 2 - point.x);
  startHolderY_ = std::trunc(holderY_ + viewHeight_ / 2 - point.y);
  start_ = current_ = {};
  calculatePan();
}

// Adds the drag to the offset held at its start and clamps both axes. From -40, a pointer moved
// from 150 to 110 gives -80. During a drag it updates the bitmap alone; otherwise it moves the
// holder and reports the pan.
void PanPanel::calculatePan() {
  double itemW = item() ? item()->width() : 0;
  double itemH = item() ? item()->height() : 0;
  // A view of 200 over an item of 500 allows -300 to 0. An item no larger than the view stays at
  // 0.
  auto clampAxis = [](double target, double view, double size) {
    if (target > 0) target = 0;
    if (target < view - size) target = view - size;
    return size > view ? target : 0.0;
  };
  holderX_ = clampAxis(std::trunc(startHolderX_ + current_.x - start_.x), viewWidth_, itemW);
  holderY_ = clampAxis(std::trunc(startHolderY_ + current_.y - start_.y), viewHeight_, itemH);
  if (pan_) {
    if (!bmpCache_) return;
    double s = scale();
    // The visible part in snapshot pixels: an offset of -30 at a scale of 2 starts the crop at 60.
    // Intersecting keeps it within the bitmap.
    Rect window{-holderX_ * s, -holderY_ * s, viewWidth_ * s, viewHeight_ * s};
    auto copy = bmpCache_->crop(window.intersection(bmpCache_->rect()));
    bmpDisplay_->setBitmapData(copy);
    // The previous crop is disposed after the bitmap shows the new one, so the display is not left
    // on a disposed image.
    if (shownCopy_) shownCopy_->dispose();
    shownCopy_ = copy;
    return;
  }
  placeHolder();
  firePan();
}

void PanPanel::press() {
  if (destroyed()) return;
  startHolderX_ = holderX_;
  startHolderY_ = holderY_;
  start_ = current_ = pointer();
  frames_ = Loop::main().onFrame([weak = std::weak_ptr<PanPanel>(selfAs<PanPanel>())] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->frameStep();
  });
  if (auto stage = holder_->stage())
    stageRelease_ = stage->on(MouseEvent::kMouseUp, std::weak_ptr<PanPanel>(selfAs<PanPanel>()),
                              [](PanPanel& self, MouseEvent&) { self.release(); });
}

void PanPanel::frameStep() {
  Point q = pointer();
  if (!pan_) {
    double dx = std::abs(current_.x - q.x);
    double dy = std::abs(current_.y - q.y);
    // The snapshot is made after more than 1 unit of movement, ahead of the slop, so a still press
    // costs no drawing. A cached one is reused.
    if (!bmpCache_ && (dx > 1 || dy > 1)) takeSnapshot();
    // Until the drag starts, current_ stays at the press point, so this measures the whole
    // distance: 7 units still wait, 8 start the drag.
    if (dx <= SWIPE_TOLERANCE && dy <= SWIPE_TOLERANCE) return;
    startHolderX_ = holderX_;
    startHolderY_ = holderY_;
    // Starting from here rather than from the press keeps the content from jumping by the slop.
    start_ = q;
    holder_->setMask(nullptr);
    holder_->setVisible(false);
    bmpDisplay_->setMask(mask_);
    bmpDisplay_->setVisible(true);
    panCounter_ = 1;
    pan_ = true;
  }
  current_ = q;
  ++panCounter_;
  // On mobile every second frame skips the crop. The pointer is already stored, so the next
  // calculation catches up.
  if (UiContext::current().device().isMobile() && panCounter_ % 2 == 1) return;
  calculatePan();
}

void PanPanel::release() {
  // Waits a frame, so pan() still answers true to code that handles the same release.
  CallLater::create()->onNextFrame([weak = std::weak_ptr<PanPanel>(selfAs<PanPanel>())] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->stop();
  });
}

void PanPanel::stop() {
  frames_.cancel();
  stageRelease_.cancel();
  bmpDisplay_->setVisible(false);
  bmpDisplay_->setMask(nullptr);
  // The mask goes back from the bitmap to the holder before the holder reappears at its final
  // offset.
  holder_->setMask(mask_);
  holder_->setVisible(true);
  placeHolder();
  // Cleared before the callback, so that a listener asking pan() sees the drag as over.
  pan_ = false;
  firePan();
}

void PanPanel::takeSnapshot() {
  bmpCache_ = HolderSnapshot::take(*holder_, mask_, scale());
}

void PanPanel::clearCache() {
  if (bmpCache_) bmpCache_->dispose();
  bmpCache_.reset();
}

void PanPanel::clean() {
  press_.cancel();
  // A part is removed only while the graphic is still its parent.
  if (rendered() && !cleaned())
    for (const auto& part : {mask_, std::static_pointer_cast<DisplayObject>(holder_),
                             std::static_pointer_cast<DisplayObject>(bmpDisplay_)})
      if (part->parentObject() == graphic().get()) graphic()->removeChild(part);
  Panel::clean();
}

void PanPanel::teardown() {
  // These two subscriptions hang on the main loop and the stage rather than on the panel's own
  // parts, so they are ended explicitly.
  frames_.cancel();
  stageRelease_.cancel();
  press_.cancel();
  pan_ = false;
  clearCache();
  if (shownCopy_) shownCopy_->dispose();
  shownCopy_.reset();
  if (bmpDisplay_) bmpDisplay_->setBitmapData(nullptr);
  Panel::teardown();
  if (holder_) ClipUtil::disposeDisplayObject(*holder_);
}

}  // namespace qv
