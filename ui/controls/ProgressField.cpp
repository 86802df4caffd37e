/*
 * Turns a numeric text into a fill width and tweens the fill towards it. setValue computes the
 * target from the range and the full width, and placeFill applies each width on the way. The full
 * width is known only after doSize, which therefore applies the current value again.
 */
#include "ui/controls/ProgressField.h"

#include <algorithm>
#include <cstdlib>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<ProgressField> ProgressField::create(const Config& config) {
  return make<ProgressField>(config);
}

ProgressField::ProgressField() : tweens_(TweenGroup::create()) {}
ProgressField::~ProgressField() = default;

void ProgressField::configure(const Config& config) {
  Control::configure(config);
  if (config.min) min_ = config.min;
  if (config.max) max_ = config.max;
}

void ProgressField::init() {
  takeSkin(kSkin);
  Control::init();
  fill_ = skin()->getChildByName("fill");
}

void ProgressField::setValue(const std::string& value) {
  Control::setValue(value);
  if (!fill_) return;
  double span = max_ - min_;
  // With a range of 0 to 100 and a full width of 200, "25" gives 50. An empty or reversed range
  // counts as no progress and avoids dividing by zero.
  double share = span > 0 ? (std::strtod(value.c_str(), nullptr) - min_) / span : 0;
  targetWidth_ = std::clamp(fullWidth_ * share, 0.0, fullWidth_);
  // placeFill never goes below the minimum width, so a target of 0 counts as reached when the fill
  // stands at 1.
  if (fill_->width() == std::max(targetWidth_, kMinFillWidth)) return;
  tweens_->stop();
  auto width = TweenProperty::accessor(fill_, "width", &DisplayObject::width, &ProgressField::placeFill);
  tweens_->to({width.to(targetWidth_)}, {.duration = 0.5});
}

void ProgressField::placeFill(DisplayObject& fill, double width) {
  // A fill under a unit wide is hidden rather than squeezed flat: a shape scaled to (nearly) no
  // width has no drawable transform.
  fill.setVisible(width > kMinFillWidth);
  fill.setWidth(std::max(width, kMinFillWidth));
}

void ProgressField::doSize() {
  if (fill_) placeFill(*fill_, 0);
  fullWidth_ = width() - kFillInset;
  Control::doSize();
  if (fill_)
    if (auto frame = bgr()) fill_->setHeight(frame->height() - kFillMargin);
  setValue(value());
}

void ProgressField::teardown() {
  // The tweens drive the fill, so they are disposed of before it is released.
  tweens_->dispose();
  fill_.reset();
  Control::teardown();
}

}  // namespace qv
