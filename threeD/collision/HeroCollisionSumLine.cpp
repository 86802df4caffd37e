/*
 * Keeps two running sums, main and pending, and mirrors them in text fields beside an icon.
 * addValue changes one sum, showValues rewrites the texts and highlight swells the changed number;
 * mergeValues later folds the pending sum into the main one. The tween group belongs to the
 * creator and is held weakly, so without it numbers still change but do not swell.
 */
#include "threeD/collision/HeroCollisionSumLine.h"

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/GlowFilter.h"
#include "platform/display/Graphics.h"
#include "platform/text/TextField.h"
#include "platform/tween/TweenGroup.h"
#include "threeD/collision/AttributeEntry.h"

namespace qv {

namespace {

constexpr double kIconTop = 18;
constexpr double kIconSize = 28;
constexpr double kFallbackIconSize = 18;
constexpr double kFallbackIconGap = 4;
constexpr double kPendingTop = 2;
constexpr double kSwell = 1.2;
constexpr double kSwellSeconds = 0.2;

FilterList lineGlow() {
  return {
      GlowFilter::create({.color = 0, .alpha = 1, .blurX = 8, .blurY = 8, .strength = 3.2, .quality = 2})};
}

}  // namespace

std::shared_ptr<HeroCollisionSumLine> HeroCollisionSumLine::create(const Config& config) {
  auto line = std::make_shared<HeroCollisionSumLine>(config);
  line->build();
  return line;
}

HeroCollisionSumLine::HeroCollisionSumLine(const Config& config)
    : line_(config.line), color_(config.color), tween_(config.tween) {}

void HeroCollisionSumLine::build() {
  const Json icons = AttributeEntry::referenceSet(AttributeEntry::kIconsDataSet);
  auto library = AppManager::managers().get<ImageLibrary>();
  std::shared_ptr<BitmapData> data;
  // The icon set maps the line's name to a picture name. A missing library, entry or picture
  // leaves data null and leads to the drawn mark below.
  if (library && icons.contains(line_) && icons[line_].is_string())
    data = library->getBitmapData(icons[line_].get<std::string>());
  auto holder = Sprite::create();
  if (data) {
    auto icon = Bitmap::create(data, true);
    icon->setColorTransform(ColorTransform::solidColor(color_));
    // A picture of any size stands as a mark beside the value, not over the avatar.
    if (data->height() > kIconSize) {
      // Only shrinks, and by the same factor both ways: a picture 56 high gets scale 0.5, while
      // one 20 high keeps its size.
      icon->setScaleX(kIconSize / data->height());
      icon->setScaleY(kIconSize / data->height());
    }
    holder->addChild(icon);
  } else {
    // A line whose icon is missing still shows which line it is: a mark in its colour.
    auto& g = holder->graphics();
    g.beginFill(color_, 1);
    g.drawCircle(kFallbackIconSize / 2, kFallbackIconSize / 2, kFallbackIconSize / 2);
    g.endFill();
  }
  holder->setFilters(lineGlow());
  holder->setY(kIconTop);
  addChild(holder);
  // Measured after the icon is in the holder, because the value text starts where the icon ends.
  // The drawn mark gets a small extra gap.
  iconWidth_ = holder->width() + (data ? 0 : kFallbackIconGap);
  valueText_ = makeText(kValueSize);
  valueText_->setX(iconWidth_);
  addChild(valueText_);
  showValues();
}

std::shared_ptr<TextField> HeroCollisionSumLine::makeText(double size) const {
  auto text = TextField::create();
  text->setDefaultTextFormat({.font = "Diamond Gothic", .size = size, .color = color_});
  text->setEmbedFonts(true);
  text->setSelectable(false);
  // The field grows with its text, so its width can be used to place the pending number behind it.
  text->setAutoSize(TextField::AutoSize::Left);
  text->setFilters(lineGlow());
  text->setText("0");
  return text;
}

void HeroCollisionSumLine::addValue(const std::string& subLine, int delta, bool clampAtZero) {
  // The name only chooses between the two sums and is not stored: +3 and +4 under different
  // non-empty names show as one +7.
  if (!subLine.empty()) {
    if (!pendingText_) {
      pendingText_ = makeText(kPendingSize);
      pendingText_->setY(kPendingTop);
      addChild(pendingText_);
    }
    subValue_ += delta;
    if (clampAtZero && subValue_ < 0) subValue_ = 0;
  } else {
    value_ += delta;
    // Without clamping a sum may stay below zero until mergeValues: 20 - 30 shows -10, with
    // clamping 0.
    if (clampAtZero && value_ < 0) value_ = 0;
  }
  showValues();
  highlight(subLine.empty() ? valueText_ : pendingText_);
}

void HeroCollisionSumLine::mergeValues() {
  if (pendingText_) {
    removeChild(pendingText_);
    pendingText_.reset();
    // Main 12 with +5 pending becomes 17. With -3 pending it stays 12, and a main value of 0 or
    // less takes nothing, so the pending sum is dropped.
    const int pending = subValue_ < 0 ? 0 : subValue_;
    subValue_ = 0;
    if (pending != 0 && value_ > 0) {
      value_ += pending;
      showValues();
      highlight(valueText_);
    }
  }
  if (value_ < 0) {
    value_ = 0;
    showValues();
    highlight(valueText_);
  }
}

void HeroCollisionSumLine::showValues() {
  if (!valueText_) return;
  // The main text is set first because the pending text is placed by its width.
  valueText_->setText(std::to_string(value_));
  if (!pendingText_) return;
  // std::to_string already writes the minus sign, so only a plus has to be added.
  pendingText_->setText((subValue_ >= 0 ? "+" : "") + std::to_string(subValue_));
  pendingText_->setX(valueText_->x() + valueText_->width());
}

void HeroCollisionSumLine::highlight(const std::shared_ptr<TextField>& text) {
  auto group = tween_.lock();
  if (!group || !text) return;
  const double height = text->height();
  // Scaling grows the text downwards from its top, so y rises by half the growth to keep the
  // middle still: a height of 50 grows by 10 and moves up 5. The start is the resting y, not the
  // current one, so a highlight that interrupts another does not drift upwards.
  const double baseY = text == pendingText_ ? kPendingTop : 0;
  using P = TweenProperty;
  group->to({P::accessor(text, "scaleX", &DisplayObject::scaleX, &DisplayObject::setScaleX).to(kSwell),
             P::accessor(text, "scaleY", &DisplayObject::scaleY, &DisplayObject::setScaleY).to(kSwell),
             P::accessor(text, "y", &DisplayObject::y, &DisplayObject::setY)
                 .fromTo(baseY, baseY - (kSwell * height - height) / 2),
             P::color(text, "textColor", &TextField::textColor, &TextField::setTextColor).to(0xFFFFFF)},
            {.duration = kSwellSeconds, .repeat = 1, .yoyo = true});
}

void HeroCollisionSumLine::destroy() {
  // Lets go of the text pointers only. The fields remain children of the sprite, so a removed line
  // can still fade out with its number visible, and showValues does nothing from here on.
  valueText_.reset();
  pendingText_.reset();
}

}  // namespace qv
