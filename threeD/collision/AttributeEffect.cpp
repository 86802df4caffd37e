/*
 * Flashes a framed, signed number over a target and passes the value on to an avatar. Rendering
 * builds the frame, starts a hand-on timer and, with animation, a fade, then routes the value at
 * once. Timer and fade can both hand on, and a flag makes sure that onClose runs at most once.
 * Disposal takes the frame off and drops the callback, so a chain ends there if it had not moved
 * on yet.
 */
#include "threeD/collision/AttributeEffect.h"

#include "game/card/Card.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

// Black at alpha 0.5 over the whole frame, or in the half form up to the middle and fading out
// toward the right edge.
Gradient fadeRight(std::uint32_t color, double alpha, int solidUpTo, double width, double height) {
  // Stop positions run from 0 to 255, so a solidUpTo of 127 keeps the full alpha to the middle and
  // 190 to about three quarters of the width.
  return {.type = GradientType::Linear,
          .stops = {{color, alpha, 0}, {color, alpha, solidUpTo}, {color, 0, 255}},
          .matrix = Matrix::gradientBox(width, height)};
}

}  // namespace

std::shared_ptr<AttributeEffect> AttributeEffect::create(const Config& config) {
  auto effect = std::make_shared<AttributeEffect>(config);
  // Linking uses weak_from_this, which gives a usable pointer only once a shared_ptr owns the
  // effect, so it cannot be done in the constructor.
  if (config.chainTo) effect->setChainTo(config.chainTo);
  return effect;
}

AttributeEffect::AttributeEffect(const Config& config) : config_(config) {
  // The stored copy lets go of the previous effect; otherwise each link would keep the whole chain
  // before it alive.
  config_.chainTo.reset();
}

AttributeEffect::~AttributeEffect() = default;

void AttributeEffect::setChainTo(const std::shared_ptr<AttributeEffect>& previous) {
  if (!previous) return;
  // Replaces whatever callback the previous effect had. It holds this one weakly, so someone else
  // must own the effects of a chain; if the next is gone, the chain stops.
  previous->onClose = [weak = weak_from_this()] {
    if (auto next = weak.lock()) next->render();
  };
}

double AttributeEffect::scale() const {
  return config_.target ? config_.target->width() / Card::cardWidth : 1;
}

void AttributeEffect::drawFrame(double width, double height, double corner) {
  const std::uint32_t color = config_.entry.color;
  auto fill = Shape::create();
  if (config_.half) {
    fill->graphics().beginGradientFill(fadeRight(0, 0.5, 127, width, height));
  } else {
    fill->graphics().beginFill(0, 0.5);
  }
  fill->graphics().drawRoundRect(0, 0, width, height, corner);
  fill->graphics().endFill();

  auto border = Shape::create();
  LineStyle stroke{.thickness = 4, .color = color, .alpha = 0.7};
  if (config_.half) stroke.gradient = fadeRight(color, 0.7, 190, width, height);
  border->graphics().lineStyle(stroke);
  border->graphics().drawRoundRect(0, 0, width, height, corner);
  border->setFilters({GlowFilter::create(
      {.color = color, .alpha = 1, .blurX = 30, .blurY = 30, .strength = 4, .quality = 3})});

  auto number = TextField::create();
  number->setDefaultTextFormat(
      {.font = "Diamond Gothic", .size = kNumberSize, .color = color, .align = TextAlign::Center});
  number->setEmbedFonts(true);
  number->setSelectable(false);
  number->setMultiline(true);
  number->setWordWrap(true);
  number->setWidth(config_.target->width());
  number->setAutoSize(TextField::AutoSize::Center);
  number->setText((config_.entry.add ? "+" : "-") + std::to_string(config_.value));
  number->setFilters({GlowFilter::create(
      {.color = color, .alpha = 0.5, .blurX = 15, .blurY = 15, .strength = 4, .quality = 2})});
  number->setX((width - number->width()) / 2);
  number->setY((config_.target->height() - number->height()) / 2);

  frame_->addChild(fill);
  frame_->addChild(border);
  frame_->addChild(number);
}

void AttributeEffect::render() {
  // An existing frame makes a second call do nothing, so the value is not routed twice.
  if (destroyed_ || frame_ || !config_.target) return;
  auto parent = config_.target->parent();
  // The card's shadow, scaled to the target, is cut off on each side. With a scaled shadow of 5, a
  // target 100 wide gets a frame 90 wide that starts 5 further in; the same length rounds the
  // corners.
  const double m = Card::cardShadowWidth * scale();
  const double width = config_.target->width() - 2 * m;
  const double height = config_.target->height() - 2 * m;
  frame_ = Sprite::create();
  frame_->setMouseEnabled(false);
  frame_->setMouseChildren(false);
  drawFrame(width, height, m);
  frame_->setPosition(config_.target->x() + m, config_.target->y() + m);
  if (parent) parent->addChild(frame_);

  std::weak_ptr<AttributeEffect> weak = weak_from_this();
  // Without animation there is no fade to end the effect, so the timer disposes of it as well.
  timer_ = Loop::main().after(kHandOnMs, [weak] {
    auto self = weak.lock();
    if (!self || self->destroyed_) return;
    self->handOn();
    if (!self->config_.animate) self->dispose();
  });
  if (config_.animate) {
    tween_ = TweenGroup::create();
    using P = TweenProperty;
    // One repeat with yoyo plays the fade in and then back out, so completion comes after twice
    // kFadeSeconds, about 1 second. The timer has normally fired by then; cancelling it and
    // handing on here covers a late one.
    tween_->to(
        {P::accessor(frame_, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha).fromTo(0, 1)},
        {.duration = kFadeSeconds, .ease = Ease::quintOut, .repeat = 1, .yoyo = true, .onComplete = [weak] {
           auto self = weak.lock();
           if (!self || self->destroyed_) return;
           self->timer_.cancel();
           self->handOn();
           self->dispose();
         }});
  }
  config_.entry.route(config_.heroAvatars, config_.value);
}

void AttributeEffect::handOn() {
  if (handedOn_) return;
  handedOn_ = true;
  // Called through a copy, because the callback may lead to dispose(), which clears onClose while
  // it would still be running.
  if (auto next = onClose) next();
}

void AttributeEffect::dispose() {
  if (destroyed_) return;
  destroyed_ = true;
  if (frame_) {
    if (auto parent = frame_->parent()) parent->removeChild(frame_);
    ClipUtil::disposeDisplayObject(*frame_);
  }
  if (tween_) tween_->dispose();
  timer_.cancel();
  frame_.reset();
  tween_.reset();
  onClose = nullptr;
  config_.target.reset();
  config_.heroAvatars = {};
}

}  // namespace qv
