/*
 * Turns pointer events on a target into a delayed text bubble on the UI layer. Rolling over starts
 * a timer; when it fires, the bubble is built from the skin the first time and reused after that.
 * Hovering and hiding both advance one counter, which is how a pending timer is made void without
 * being cancelled. The listeners and the timer hold the tip weakly, and the tip holds its target
 * weakly, so neither side keeps the other alive.
 */
#include "ui/messages/HoverToolTip.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<HoverToolTip> HoverToolTip::create(std::string content,
                                                   const std::shared_ptr<DisplayObject>& target) {
  std::shared_ptr<HoverToolTip> tip(new HoverToolTip(std::move(content), target));
  // Has to follow the shared_ptr above: weak_from_this is empty inside the constructor.
  tip->listen();
  return tip;
}

HoverToolTip::HoverToolTip(std::string content, const std::shared_ptr<DisplayObject>& target)
    : content_(std::move(content)), target_(target) {}

HoverToolTip::~HoverToolTip() {
  if (bubble_) bubble_->removeFromParent();
}

void HoverToolTip::listen() {
  auto target = target_.lock();
  if (!target) return;
  std::weak_ptr<HoverToolTip> weak = weak_from_this();
  subscriptions_.push_back(
      target->on(MouseEvent::kRollOver, weak, [](HoverToolTip& self, MouseEvent&) { self.pointerOver(); }));
  for (const char* leave : {MouseEvent::kRollOut, MouseEvent::kMouseDown})
    subscriptions_.push_back(target->on(leave, weak, [](HoverToolTip& self, MouseEvent&) { self.hide(); }));
}

void HoverToolTip::pointerOver() {
  // A wait that a later hover or a leave has overtaken shows nothing.
  int wait = ++waits_;
  // Over, out and over again makes waits_ 1, 2, 3: the first timer carries 1, finds 3 and does
  // nothing, the second carries 3 and shows.
  Loop::main().setTimeout(kDelayMs, [weak = weak_from_this(), wait] {
    auto self = weak.lock();
    if (self && !self->disposed_ && self->waits_ == wait) self->show();
  });
}

void HoverToolTip::show() {
  auto target = target_.lock();
  auto layer = UiContext::current().uiLayer();
  if (!target || !target->onStage() || !layer) return;
  if (!bubble_) {
    bubble_ = std::dynamic_pointer_cast<DisplayObjectContainer>(UiSkins::instantiate(kSkin));
    if (!bubble_) return;
    auto text = bubble_->getChild<TextField>("content");
    auto frame = bubble_->getChildByName("bubble");
    if (text) ClipUtil::applyText(*text, content_, {.autoSize = true});
    if (text && frame) {
      // The text's own offset serves as padding on both sides: a text at x 8 that is 100 wide
      // gives a frame of 116.
      frame->setWidth(text->width() + 2 * text->x());
      frame->setHeight(text->height() + 2 * text->y());
    }
  }
  Rect box = target->getBounds(*layer);
  double stageWidth = UiContext::current().stageWidth();
  // On a 320 wide stage a 100 wide bubble for a target at 300 moves back to 220; one wider than
  // the stage starts at 0.
  bubble_->setPosition(std::max(0.0, std::min(box.x, stageWidth - bubble_->width())),
                       box.y + box.height + kGap);
  layer->addChild(bubble_);
}

bool HoverToolTip::shown() const {
  return bubble_ && bubble_->parentObject() != nullptr;
}

void HoverToolTip::hide() {
  ++waits_;
  if (bubble_) bubble_->removeFromParent();
}

void HoverToolTip::dispose() {
  disposed_ = true;
  subscriptions_.clear();
  hide();
  bubble_.reset();
}

}  // namespace qv
