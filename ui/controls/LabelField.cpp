/*
 * Passes the value to the base control and mirrors it into the skin's text field, when there is
 * one.
 */
#include "ui/controls/LabelField.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<LabelField> LabelField::create(const Config& config) {
  return make<LabelField>(config);
}

LabelField::~LabelField() = default;

void LabelField::init() {
  takeSkin(kSkin);
  Control::init();
  valueText_ = skin()->getChild<TextField>("label");
}

void LabelField::setValue(const std::string& value) {
  Control::setValue(value);
  if (valueText_) valueText_->setText(value);
}

void LabelField::doSize() {
  Control::doSize();
  // At x 10 in a control 200 wide the text gets 180, leaving 10 on the right.
  if (valueText_) valueText_->setWidth(width() - 2 * valueText_->x());
}

}  // namespace qv
