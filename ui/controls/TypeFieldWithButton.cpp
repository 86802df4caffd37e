/*
 * Fits a button into the right end of a text input. The button is kept as the field's item; sizing
 * scales it to the line height, sets it near the right edge and ends the input at its left side,
 * and rendering lays it out after the base has drawn.
 */
#include "ui/controls/TypeFieldWithButton.h"

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<TypeFieldWithButton> TypeFieldWithButton::create(const Config& config) {
  return make<TypeFieldWithButton>(config);
}

void TypeFieldWithButton::configure(const Config& config) {
  TypeField::configure(config);
  if (config.button) setItem(config.button);
}

TypeFieldWithButton::~TypeFieldWithButton() = default;

void TypeFieldWithButton::doSize() {
  TypeField::doSize();
  auto button = item();
  if (!button) return;
  double height = large() ? 32 : 16;
  double shown = button->height();
  // Square and round buttons keep their proportions.
  if (shown > 0) button->setWidth(button->width() * height / shown);
  button->setHeight(height);
  // In a field 200 wide, a 40 by 20 button scaled to 32 by 16 gets x = 200 - 32 - 18 = 150.
  button->setX(width() - button->width() - kButtonGap);
  button->setY(kButtonTop);
  if (auto field = valueField()) {
    field->setWidth(button->x() - field->x());
    if (auto frame = bgr()) field->setHeight(frame->height());
  }
}

void TypeFieldWithButton::render() {
  TypeField::render();
  if (auto button = item()) button->doLayoutTo(skin());
}

}  // namespace qv
