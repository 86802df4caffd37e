#include "ui/controls/LabelField.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace qv {

std::shared_ptr<LabelField> LabelField::create(const Config& config) {
  std::shared_ptr<LabelField> field(new LabelField);
  field->configure(config);
  field->init();
  field->applyConfig(config);
  return field;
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
  if (valueText_) valueText_->setWidth(width() - 2 * valueText_->x());
}

}  // namespace qv
