/*
 * Converts between a wanted result and whole units. The buttons change the units directly, while a
 * drag turns pointer travel into a wanted result and hands it to setValue as text. currentAmount_
 * counts the units still left, so the units in use are amount_ - currentAmount_, and the knob is
 * placed from that difference. Changing the amount or the ratio runs the present result through
 * setValue again.
 */
#include "ui/controls/SliderField.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SimpleButton.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"

namespace qv {

namespace {
// The whole part of the number a text holds; 0 when it holds none.
double wholePartOf(const std::string& text) {
  char* end = nullptr;
  double number = std::strtod(text.c_str(), &end);
  // Text without a number, infinity and NaN all become 0; "7.9" becomes 7 and "-7.9" becomes -7.
  if (end == text.c_str() || !std::isfinite(number)) return 0;
  return std::trunc(number);
}

int clampToInt(double value) {
  // The negated test also catches NaN, which ends as 0, as does anything at or below the smallest
  // int. Casting an out-of-range double would be undefined.
  if (!(value > std::numeric_limits<int>::min())) return value > 0 ? std::numeric_limits<int>::max() : 0;
  if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

// Stage coordinates are divided by the UI scale to match the knob's x: at scale 2, stage 300
// becomes 150.
double uiX(const MouseEvent& event) {
  return event.stageX() / UiContext::current().scaleCoef();
}
}  // namespace

std::shared_ptr<SliderField> SliderField::create(const Config& config) {
  return make<SliderField>(config);
}

SliderField::~SliderField() = default;

void SliderField::configure(const Config& config) {
  Control::configure(config);
  if (config.ratio > 0) ratio_ = config.ratio;
  if (config.amount) {
    amount_ = std::max(config.amount, 0);
    // All units start as left over, so none is in use.
    currentAmount_ = amount_;
  }
}

void SliderField::init() {
  takeSkin(kSkin);
  Control::init();
  increment_ = skin()->getChild<SimpleButton>("increment");
  decrement_ = skin()->getChild<SimpleButton>("decrement");
  handle_ = skin()->getChild<SimpleButton>("handle");
  std::weak_ptr<SliderField> weak = selfAs<SliderField>();
  if (increment_)
    click(
        [weak](MouseEvent&) {
          if (auto self = weak.lock(); self && !self->destroyed()) self->plus();
        },
        increment_);
  if (decrement_)
    click(
        [weak](MouseEvent&) {
          if (auto self = weak.lock(); self && !self->destroyed()) self->minus();
        },
        decrement_);
  if (handle_) {
    registerListener(MouseEvent::kMouseDown,
                     handle_->on(MouseEvent::kMouseDown, weak,
                                 [](SliderField& self, MouseEvent& e) { self.startDrag(uiX(e)); }));
    // Released over nothing of the UI layer: the knob hears of it.
    registerListener(MouseEvent::kReleaseOutside,
                     handle_->on(MouseEvent::kReleaseOutside, weak,
                                 [](SliderField& self, MouseEvent&) { self.dragging_ = false; }));
  }
  // Move and release are heard on the UI layer, so a drag goes on when the pointer leaves the
  // knob.
  if (auto layer = UiContext::current().uiLayer()) {
    registerListener(
        MouseEvent::kMouseMove,
        layer->on(MouseEvent::kMouseMove, weak, [](SliderField& self, MouseEvent& e) { self.drag(uiX(e)); }));
    registerListener(MouseEvent::kMouseUp,
                     layer->on(MouseEvent::kMouseUp, weak,
                               [](SliderField& self, MouseEvent&) { self.dragging_ = false; }));
  }
  placeKnob();
}

bool SliderField::rated() const {
  return ratio_ > 0;
}

double SliderField::step() const {
  return rated() ? 1 / ratio_ : std::numeric_limits<double>::quiet_NaN();
}

std::string SliderField::value() const {
  return std::to_string(result_);
}

void SliderField::setValue(const std::string& text) {
  if (!rated()) {
    // A plain number holder until the rate arrives.
    result_ = clampToInt(wholePartOf(text));
    return;
  }
  double wanted = std::max(wholePartOf(text), 0.0);
  // With ratio 0.5 a unit is worth 2. Wanting 5 takes ceil(2.5) = 3 units and gives 6; wanting 30
  // with 10 units available uses all 10 and gives 20.
  double units = std::ceil(wanted / step());
  if (units <= amount_) {
    currentAmount_ = amount_ - static_cast<int>(units);
  } else {
    units = amount_;
    currentAmount_ = 0;
  }
  result_ = clampToInt(units * step());
  placeKnob();
}

void SliderField::setAmount(int amount) {
  amount_ = std::max(amount, 0);
  // The present result becomes the wanted one. If 3 units worth 2 each give 6 and the amount drops
  // to 2, the result becomes 4, and raising the amount later doesn't restore 6.
  setValue(value());
}

void SliderField::setRatio(double ratio) {
  // The negated test refuses NaN too. An infinite ratio would make a unit worth 0, and setValue
  // divides by that worth.
  if (!(ratio > 0) || !std::isfinite(ratio)) return;
  ratio_ = ratio;
  setValue(value());
}

double SliderField::leftStop() const {
  return decrement_ ? decrement_->x() + decrement_->width() : 0;
}

double SliderField::rightStop() const {
  // The knob is placed by its left edge, so its own width comes off the right stop. Without a plus
  // button both stops coincide and there is no travel.
  double knob = handle_ ? handle_->width() : 0;
  return increment_ ? increment_->x() - knob : leftStop();
}

double SliderField::pixelsPerUnit() const {
  return amount_ == 0 ? 0 : (rightStop() - leftStop()) / amount_;
}

void SliderField::placeKnob() {
  if (!handle_) return;
  // With the left stop at 34, 10 pixels per unit and 3 units in use, the knob stands at 64.
  handle_->setX(static_cast<int>(leftStop() + pixelsPerUnit() * (amount_ - currentAmount_)));
}

void SliderField::plus() {
  // Adding a unit takes one from those left, so nothing happens once they are used up.
  if (!rated() || currentAmount_ < 1) return;
  --currentAmount_;
  result_ = clampToInt(result_ + step());
  placeKnob();
  change();
}

void SliderField::minus() {
  if (!rated() || result_ < step()) return;
  ++currentAmount_;
  result_ = clampToInt(result_ - step());
  placeKnob();
  change();
}

void SliderField::startDrag(double pointerX) {
  if (!handle_) return;
  dragging_ = true;
  dragKnobX_ = static_cast<int>(handle_->x());
  dragPointerX_ = static_cast<int>(pointerX);
}

void SliderField::drag(double pointerX) {
  if (!dragging_ || destroyed()) return;
  if (rated()) {
    // Measured from the press, not from the last move, so snapping to units doesn't add up. Knob
    // 64, left stop 34, press at 70 and pointer at 95 give 55 pixels; at 10 per unit and a worth
    // of 2 that wants 11, which setValue turns into 6 units and a result of 12.
    int offset = static_cast<int>(dragKnobX_ - leftStop() - (dragPointerX_ - pointerX));
    double perUnit = pixelsPerUnit();
    // No units to choose: no travel per unit, and nothing to divide by.
    double wanted = perUnit == 0 ? 0 : offset / perUnit * step();
    char text[64];
    // Seventeen significant digits carry a double through text without loss.
    std::snprintf(text, sizeof text, "%.17g", wanted);
    setValue(text);
  }
  // Raised for every move during a drag, even when the unit stays the same.
  change();
}

void SliderField::doSize() {
  Control::doSize();
  double side = large() ? 32 : 16;
  for (const auto& part : {increment_, decrement_, handle_}) {
    if (!part) continue;
    part->setWidth(side);
    part->setHeight(side);
  }
  if (increment_) increment_->setX(width() - side - kButtonGap);
  // The stops moved with the buttons; the knob keeps to its unit.
  placeKnob();
}

}  // namespace qv
