#include "ui/controls/AreaField.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace qv {

std::shared_ptr<AreaField> AreaField::create(const Config& config) {
  std::shared_ptr<AreaField> field(new AreaField);
  field->configure(config);
  field->init();
  field->applyConfig(config);
  return field;
}

AreaField::~AreaField() = default;

double AreaField::height() const { return Component::height(); }

void AreaField::doSize() {
  TypeField::doSize();
  double inner = height() - innerSkinY();
  if (auto frame = bgr()) frame->setHeight(inner);
  if (auto field = valueField()) {
    field->setHeight(inner);
    field->setMultiline(true);
    field->setWordWrap(true);
  }
}

}  // namespace qv
