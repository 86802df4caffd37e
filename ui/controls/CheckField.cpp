/*
 * Runs a check box on the parts of its skin. init takes the skin, starts unchecked and routes
 * sensor clicks to toggle; applyConfig brings in the configured state, and doSize lines up
 * checker, sensor and label. The state changes through setChecked, which keeps the flag and the
 * checker's frame in step.
 */
#include "ui/controls/CheckField.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<CheckField> CheckField::create(const Config& config) {
  return make<CheckField>(config);
}

CheckField::~CheckField() = default;

void CheckField::configure(const Config& config) {
  Control::configure(config);
  // The function holds its own copy of the configuration, so it does not depend on the caller's
  // object.
  keepKeys([this, config] { applyConfig(config); });
  initiallyChecked_ = config.checked;
}

void CheckField::init() {
  takeSkin(kSkin);
  Control::init();
  checker_ = skin()->getChild<MovieClip>("checker");
  setSensor(skin()->getChild<SimpleButton>("sensor"));
  if (auto field = labelField()) field->setMouseEnabled(false);
  // Frame 1 means checked, so a fresh clip has to be moved to frame 2.
  setChecked(false);
  // A weak reference keeps the click handler from holding the field alive.
  std::weak_ptr<CheckField> weak = selfAs<CheckField>();
  click([weak](MouseEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->toggle();
  });
}

void CheckField::applyConfig(const Config& config) {
  // Only the checked case needs work, since init has set the other.
  if (initiallyChecked_) setChecked(true);
  Control::applyConfig(config);
  // The links of an HTML label take the pointer.
  if (config.htmlLabel)
    if (auto field = labelField()) field->setMouseEnabled(true);
}

void CheckField::setChecked(bool checked) {
  checked_ = checked;
  if (checker_) checker_->gotoAndStop(checked ? 1 : 2);
}

void CheckField::toggle() {
  setChecked(!checked_);
  // Notifies after the state has changed, so listeners read the new value.
  change();
}

void CheckField::doSize() {
  Control::doSize();
  double side = large() ? 32 : 16;
  if (checker_) {
    checker_->setWidth(side);
    checker_->setHeight(side);
  }
  if (auto button = sensor()) {
    auto frame = hasFrame() ? bgrFrame() : nullptr;
    // With a frame the sensor leaves its own x free on both sides: x 5 in a row 200 wide gives
    // 190. Otherwise it is as large as the checker.
    button->setWidth(frame ? width() - 2 * button->x() : side);
    button->setHeight(frame ? frame->height() : side);
  }
  if (auto field = labelField(); field && checker_) {
    field->setX(checker_->x() + checker_->width() + kLabelGap);
    // The sensor's x also serves as the right margin. With width 200, sensor and checker at x 5
    // and a checker 16 wide, the label starts at 25 and gets 200 - 5 - 25 = 170.
    double rightMargin = sensor() ? sensor()->x() : 0;
    const double room = width() - rightMargin - field->x();
    field->setWidth(room);
    // A label that sizes itself still ends at the row's end.
    ClipUtil::fitToBox(*field, room);
  }
}

void CheckField::teardown() {
  checker_.reset();
  Control::teardown();
}

}  // namespace qv
