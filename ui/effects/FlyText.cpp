/*
 * Renders a text with its glow into a bitmap once, then tweens only that bitmap's alpha and y.
 * configure copies the settings into fields, built turns them into the bitmap, and fly places it
 * and starts the tween. The window stack holds the object during the flight; the tween's
 * completion calls clean and destory, and destory gives up that hold.
 */
#include "ui/effects/FlyText.h"

#include <cmath>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "ui/base/UiConfig.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/window/WindowStack.h"

namespace qv {

std::shared_ptr<FlyText> FlyText::create(const Config& config) {
  return make<FlyText>(config);
}

void FlyText::show(const Config& config) {
  create(config)->fly();
}

FlyText::~FlyText() = default;

std::optional<std::uint32_t> FlyText::colorValue(const std::optional<double>& value) {
  // The checks come before the cast because converting a double outside the target's range is
  // undefined. NaN passes the range tests but fails the last one, as it is unequal to itself.
  if (!value || *value < 0 || *value > 0xFFFFFFFF || std::trunc(*value) != *value) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

void FlyText::configure(const Config& config) {
  if (config.position) position_ = config.position;
  if (config.target) target_ = config.target;
  if (!config.text.empty()) text_ = config.text;
  // The colour also sets the glow, so an explicit glow colour has to be applied after it.
  if (auto color = colorValue(config.color)) color_ = glowColor_ = *color;
  if (auto glow = colorValue(config.glowColor)) glowColor_ = *glow;
  if (config.bold) bold_ = true;
  if (!config.font.empty()) font_ = config.font;
  // In the numeric settings 0 means not given, so a distance of 0 keeps 50. Fractions are cut off:
  // 20.9 becomes 20.
  if (config.size) size_ = static_cast<int>(config.size);
  if (config.distance) distance_ = static_cast<int>(config.distance);
  if (config.offset) offset_ = static_cast<int>(config.offset);
  if (config.duration) duration_ = static_cast<int>(config.duration);
  if (config.x) x_ = static_cast<int>(config.x);
  if (config.y) y_ = static_cast<int>(config.y);
  layer_ = config.layer ? config.layer : UiContext::current().uiLayer();
}

void FlyText::built() {
  if (font_.empty()) font_ = "Verdana";
  if (!size_) size_ = UiConfig::GENERAL_FLY_TEXT_SIZE();
  TextFormat format;
  format.font = font_;
  format.size = size_;
  format.bold = bold_;
  format.align = TextAlign::Center;

  // A target wins over a position and also replaces the configured layer; with neither, the
  // configured x and y stand.
  if (target_) {
    layer_ = target_->parent();
    x_ = static_cast<int>(target_->x() + target_->width() / 2);
    y_ = static_cast<int>(target_->y() + target_->height() / 2);
  } else if (position_) {
    x_ = static_cast<int>(position_->x);
    y_ = static_cast<int>(position_->y);
  }

  auto field = TextField::create();
  field->setSelectable(false);
  field->setEmbedFonts(UiContext::current().languageEmbedsFonts());
  field->setDefaultTextFormat(format);
  field->setAutoSize(TextField::AutoSize::Center);
  field->setText(text_);
  field->setTextColor(color_ & 0xFFFFFF);
  field->setFilters({GlowFilter::create(
      {.color = glowColor_ & 0xFFFFFF, .alpha = 1, .blurX = 5, .blurY = 5, .strength = 1.5, .quality = 3})});

  // Drawn at the UI scale so the text stays sharp on the scaled layer.
  double scale = UiContext::current().scaleCoef();
  auto holder = Sprite::create();
  field->setPosition(kMargin, kMargin);
  holder->addChild(field);
  // At scale 2 a field of 40 by 20 becomes 46 by 26 with its margins and is drawn into 92 by 52
  // pixels; the bitmap's scale of 0.5 then brings it back to 46 by 26 layer units.
  double width = field->width() + 2 * kMargin;
  double height = field->height() + 2 * kMargin;
  auto pixels = BitmapData::create(static_cast<int>(std::ceil(width * scale)),
                                   static_cast<int>(std::ceil(height * scale)), true, 0x00000000);
  if (pixels) pixels->draw(*holder, {.matrix = Matrix::scaling(scale, scale), .smoothing = true});
  textFldBitmap_ = Bitmap::create(pixels, true);
  textFldBitmap_->setScale(1 / scale);
  ClipUtil::disposeDisplayObject(*holder);
}

void FlyText::fly() {
  // animation_ stays set until destory, so a second call cannot start another flight or take a
  // second hold.
  if (!textFldBitmap_ || !layer_ || animation_) return;
  textFldBitmap_->setPosition(x_ - textFldBitmap_->width() / 2, y_ - textFldBitmap_->height() / 2 + offset_);
  layer_->addChild(textFldBitmap_);
  // show drops its own pointer as soon as fly returns, so this hold carries the object through the
  // flight.
  WindowStack::current().hold(shared_from_this());
  // The object owns the animation, so a strong pointer in the callback would make a cycle.
  std::weak_ptr<FlyText> weak = weak_from_this();
  const auto& bitmap = textFldBitmap_;
  animation_ = Tween::run(
      {TweenProperty::accessor(bitmap, "alpha", &DisplayObject::alpha, &DisplayObject::setAlpha).to(0),
       TweenProperty::accessor(bitmap, "y", &DisplayObject::y, &DisplayObject::setY).by(distance_)},
      {.duration = static_cast<double>(duration_), .ease = Ease::linear, .onComplete = [weak] {
         if (auto self = weak.lock()) {
           self->clean();
           self->destory();
         }
       }});
}

void FlyText::clean() {
  if (textFldBitmap_) textFldBitmap_->removeFromParent();
}

void FlyText::destory() {
  // Releasing the hold below can drop the last outside reference; keep lets the rest of the method
  // finish on a live object.
  auto keep = weak_from_this().lock();
  // Only fly takes the hold, together with the animation, so it is released only when there is an
  // animation.
  if (auto animation = std::exchange(animation_, nullptr)) {
    animation->kill();
    WindowStack::current().release(*this);
  }
  if (auto bitmap = std::exchange(textFldBitmap_, nullptr)) {
    bitmap->removeFromParent();
    if (auto pixels = bitmap->bitmapData()) pixels->dispose();
    bitmap->setBitmapData(nullptr);
  }
  position_.reset();
  layer_.reset();
  target_.reset();
}

}  // namespace qv
