/*
 * Shows a text bubble beside the pointer after a wait over the target. Roll-over records the
 * pointer and starts a one-shot timer; when it fires, the tip is placed and then laid out the
 * first time or shown again later. Roll-out and mouse-up share one path, which stops the timer and
 * hides a visible tip. Placement depends on the size that writeContent derives from the text.
 */
#include "ui/popups/ToolTip.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<ToolTip> ToolTip::create(const Config& config) {
  return make<ToolTip>(config);
}

ToolTip::~ToolTip() = default;

void ToolTip::configure(const Config& config) {
  // The default skin is taken when neither the config nor the object has a visual; writeContent
  // below needs one to find its parts.
  if (!config.visual && !visual()) setVisual(std::shared_ptr<DisplayObject>(UiSkins::clip(kSkin)));
  Window::configure(config);
  setZOrder(ZOrder::CONTROLS);
  if (!config.content.empty()) {
    content_ = config.content;
    writeContent();
  }
  if (!config.target) return;
  target_ = config.target;
  // The handlers hold the tip weakly, so being subscribed to the target does not keep it alive.
  std::weak_ptr<ToolTip> weak = selfAs<ToolTip>();
  rollOver_ = target_->on(MouseEvent::kRollOver, weak, [](ToolTip& self, MouseEvent& event) {
    self.onRollOver({event.stageX(), event.stageY()});
  });
  rollOut_ = target_->on(MouseEvent::kRollOut, weak, [](ToolTip& self, MouseEvent&) { self.onLeave(); });
  mouseUp_ = target_->on(MouseEvent::kMouseUp, weak, [](ToolTip& self, MouseEvent&) { self.onLeave(); });
}

void ToolTip::writeContent() {
  auto clip = std::dynamic_pointer_cast<DisplayObjectContainer>(visual());
  if (!clip) return;
  auto field = clip->getChild<TextField>("content");
  if (!field) return;
  ClipUtil::applyText(*field, content_,
                      {.size = static_cast<double>(UiConfig::GENERAL_TEXT_SIZE()), .autoSize = true});
  // Read after the text is applied, because auto-size sets the field's extent: a field of 100 by
  // 20 gives a tip of 118 by 32.
  width_ = 18 + field->width();
  height_ = 12 + field->height();
  if (auto bubble = clip->getChildByName("bubble")) {
    // Resized by its middle, so the rounded corners and the trim keep their width.
    if (!bubble->scale9Grid()) {
      Rect drawn = bubble->localBounds();
      bubble->setScale9Grid(Rect{drawn.x + 8, drawn.y + 8, drawn.width - 16, drawn.height - 16});
    }
    bubble->setWidth(width_);
    bubble->setHeight(height_);
  }
}

void ToolTip::onRollOver(Point stagePixels) {
  if (destroyed()) return;
  double scale = UiContext::current().scaleCoef();
  // Pixels become UI units: 300 at a scale of 2 is 150. Later movement over the target neither
  // updates this point nor restarts the wait.
  pointer_ = {stagePixels.x / scale, stagePixels.y / scale};
  stopTimer();
  std::weak_ptr<ToolTip> weak = selfAs<ToolTip>();
  hoverTimer_ = Loop::main().after(kHoverMs, [weak] {
    if (auto self = weak.lock()) self->onHoverTimer();
  });
}

void ToolTip::onLeave() {
  if (destroyed()) return;
  stopTimer();
  if (rendered() && !hidden()) hide();
}

void ToolTip::onHoverTimer() {
  hoverTimer_.cancel();
  if (destroyed()) return;
  lockTarget();
  if (!rendered())
    doLayout();
  else
    show();
}

void ToolTip::lockTarget() {
  double w = width(), h = height();
  double x = pointer_.x + kOffset;
  // With a stage 800 wide, a tip 118 wide and the pointer at 760, 888 overruns the edge, so x
  // becomes 632.
  if (pointer_.x + w + kOffset > stageWidth()) x = pointer_.x - w - kOffset;
  double y = pointer_.y < h + kOffset ? pointer_.y + kOffset : pointer_.y - h - kOffset;
  setX(x);
  setY(y);
}

void ToolTip::stopTimer() {
  hoverTimer_.cancel();
}

void ToolTip::teardown() {
  stopTimer();
  rollOver_.cancel();
  rollOut_.cancel();
  mouseUp_.cancel();
  target_.reset();
  Window::teardown();
}

}  // namespace qv
