#include "ui/controls/AreaField.h"

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<AreaField> AreaField::create(const Config& config) {
  return make<AreaField>(config);
}

AreaField::~AreaField() = default;

double AreaField::height() const {
  return Component::height();
}

void AreaField::init() {
  TypeField::init();
  wrapLines();
}

void AreaField::wrapLines() {
  if (auto field = valueField()) {
    field->setMultiline(true);
    field->setWordWrap(true);
  }
}

void AreaField::doSize() {
  TypeField::doSize();
  double inner = height() - innerSkinY();
  if (auto frame = bgr()) frame->setHeight(inner);
  wrapLines();
  auto field = valueField();
  if (!field) return;
  field->setHeight(inner);
  // A box that grew keeps the scroll it had when it was smaller: the caret's trip to the start
  // and back brings the text into view again.
  std::size_t begin = field->selectionBeginIndex(), end = field->selectionEndIndex();
  field->setSelection(0, 0);
  field->setSelection(begin, end);
}

}  // namespace qv
