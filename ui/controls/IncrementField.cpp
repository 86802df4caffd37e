/*
 * Holds a number as text in the base control and parses it again for each step, so that text is
 * the only record of the value. A click on a button goes through stepBy, which checks the flags
 * and bounds, writes the new text with setValue and then raises the change. redraw puts label and
 * value into the skin's text field after either is set. Skin parts may be missing, and each use
 * checks for that.
 */
#include "ui/controls/IncrementField.h"

#include <charconv>
#include <cstdlib>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

constexpr double kButtonGap = 18;  // between the plus button and the control's right edge

// Empty or non-numeric text gives 0, so the first step from an empty value starts at 0.
double numberOf(const std::string& text) {
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace

std::string IncrementField::formatNumber(double number, int precision) {
  char buffer[64];
  // A precision of 0 asks for the shortest text, not for whole numbers: 1.5 stays "1.5". With
  // precision 1, 0.1 + 0.2 gives "0.3" instead of the long binary remainder.
  auto result = precision > 0 ? std::to_chars(buffer, buffer + sizeof buffer, number,
                                              std::chars_format::fixed, precision)
                              : std::to_chars(buffer, buffer + sizeof buffer, number);
  std::string text(buffer, result.ptr);
  return text == "-0" ? "0" : text;
}

int IncrementField::precisionOf(double step) {
  if (step == 0 || step <= -1 || step >= 1) return 0;
  std::string text = formatNumber(step, 0);
  auto point = text.find('.');
  // 0.25 prints as "0.25" and gives 2. A tiny step such as 0.00001 prints with an exponent, which
  // has no digits to count, so its values use the shortest text.
  if (point == std::string::npos || text.find('e') != std::string::npos) return 0;
  return static_cast<int>(text.size() - point - 1);
}

std::shared_ptr<IncrementField> IncrementField::create(const Config& config) {
  return make<IncrementField>(config);
}

IncrementField::~IncrementField() = default;

void IncrementField::configure(const Config& config) {
  Control::configure(config);
  min_ = config.min;
  max_ = config.max;
  // A zero step keeps the default of 1, so a click on either button moves the value.
  if (config.step != 0) step_ = config.step;
  precision_ = precisionOf(step_);
}

void IncrementField::init() {
  takeSkin(kSkin);
  Control::init();
  increment_ = skin()->getChild<SimpleButton>("increment");
  decrement_ = skin()->getChild<SimpleButton>("decrement");
  valueText_ = skin()->getChild<TextField>("label");
  // The handlers hold the field weakly, so its own buttons don't keep it alive, and they also skip
  // a field that is destroyed but still referenced.
  std::weak_ptr<IncrementField> weak = selfAs<IncrementField>();
  if (increment_)
    click(
        [weak](MouseEvent&) {
          if (auto self = weak.lock(); self && !self->destroyed()) self->stepBy(self->step_);
        },
        increment_);
  if (decrement_)
    click(
        [weak](MouseEvent&) {
          if (auto self = weak.lock(); self && !self->destroyed()) self->stepBy(-self->step_);
        },
        decrement_);
}

void IncrementField::stepBy(double delta) {
  double current = numberOf(value());
  // The bound is tested before the step: with a maximum of 10 and a step of 3, 9 goes to 12 and
  // the next step is refused.
  if (delta > 0 && (disabledIncrement_ || (max_ && current >= *max_))) return;
  if (delta < 0 && (disabledDecrement_ || (min_ && current <= *min_))) return;
  setValue(formatNumber(current + delta, precision_));
  // Raised after the new text is stored, so listeners read the new value.
  change();
}

void IncrementField::setValue(const std::string& value) {
  Control::setValue(value);
  redraw();
}

void IncrementField::setLabel(const std::string& text) {
  Control::setLabel(text);
  redraw();
}

void IncrementField::redraw() {
  if (!valueText_) return;
  valueText_->setText(rendersLabel() ? value() : label() + ": " + value());
  // The label shares the value's box (laid out in doSize): a long one is set smaller, not cut.
  ClipUtil::fitToBox(*valueText_);
}

// Overwrites both flags, so a direction disabled on its own is enabled again by a later call with
// false.
void IncrementField::showDisabled(bool disabled) {
  setDisabledIncrement(disabled);
  setDisabledDecrement(disabled);
}

void IncrementField::setDisabledIncrement(bool disabled) {
  // The flag is kept even without a button, because stepBy reads it.
  disabledIncrement_ = disabled;
  if (increment_) showButton(*increment_, disabled);
}

void IncrementField::setDisabledDecrement(bool disabled) {
  disabledDecrement_ = disabled;
  if (decrement_) showButton(*decrement_, disabled);
}

void IncrementField::showButton(SimpleButton& button, bool disabled) {
  button.setAlpha(disabled ? kDisabledAlpha : 1);
  button.setEnabled(!disabled);
  button.setMouseEnabled(!disabled);
}

void IncrementField::doSize() {
  Control::doSize();
  double side = large() ? 32 : 16;
  auto frame = hasFrame() ? bgrFrame() : nullptr;
  for (const auto& button : {increment_, decrement_}) {
    if (!button) continue;
    button->setWidth(side);
    button->setHeight(side);
    // On a frame the buttons stand in the middle of its height.
    if (frame) button->setY(bgr()->y() + (frame->height() - side) / 2);
  }
  // At width 200 with small buttons the plus button lands at 200 - 16 - 18 = 166. It must be sized
  // and placed before the text, which fills the space between the buttons.
  if (increment_) increment_->setX(width() - side - kButtonGap);
  if (valueText_ && decrement_ && increment_) {
    valueText_->setX(decrement_->x() + decrement_->width());
    valueText_->setWidth(increment_->x() - valueText_->x());
    ClipUtil::fitToBox(*valueText_);
  }
}

}  // namespace qv
