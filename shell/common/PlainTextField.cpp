/*
 * Wraps one input text field, found in a form's skin or created bare, and forwards value, masking,
 * tab order, Enter and focus to it.
 */
#include "shell/common/PlainTextField.h"

#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "ui/skin/SkinParts.h"

namespace qv {

PlainTextField::PlainTextField(const std::shared_ptr<DisplayObject> &form,
                               const std::string &path)
    : input_(SkinParts::find<TextField>(form, path + ".valueField")) {
  // Creating a field here keeps input_ non-null, which the other methods rely on without checking.
  // Such a field is not added to the form's display tree by this class.
  if (!input_)
    input_ = TextField::create();
  input_->setType(TextField::Type::Input);
  input_->setMaxChars(256);
}

std::string PlainTextField::value() const { return input_->text(); }
void PlainTextField::setValue(const std::string &text) {
  input_->setText(text);
}
void PlainTextField::setPassword(bool masked) {
  input_->setDisplayAsPassword(masked);
}
void PlainTextField::setTabIndex(int index) { input_->setTabIndex(index); }

void PlainTextField::onEnter(std::function<void()> fn) {
  enter_ = input_->on(KeyboardEvent::kKeyDown,
                      [fn = std::move(fn)](KeyboardEvent &event) {
                        if (event.keyCode() == KeyCode::kEnter)
                          fn();
                      });
}

void PlainTextField::focus() {
  // Focus is set through the stage, so the call does nothing while the field is not on one.
  if (auto stage = input_->stage())
    stage->setFocus(input_);
}

} // namespace qv
