/*
 * Shows or hides the keyboard from two focus listeners on the stage, both using asksForKeyboard to
 * judge the objects involved.
 */
#include "platform/native/SoftKeyboardFocus.h"

#include "platform/display/FocusEvent.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Stage.h"
#include "platform/native/SoftKeyboard.h"

namespace qv {

namespace {
// A null object, or one that is not an InteractiveObject, makes the cast null and counts as not
// asking.
bool asksForKeyboard(const DisplayObject* object) {
  auto interactive = dynamic_cast<const InteractiveObject*>(object);
  return interactive && interactive->needsSoftKeyboard();
}
}  // namespace

SoftKeyboardFocus::SoftKeyboardFocus(const std::shared_ptr<Stage>& stage,
                                     std::shared_ptr<SoftKeyboard> keyboard)
    : keyboard_(std::move(keyboard)) {
  subscriptions_.push_back(stage->on(FocusEvent::kFocusIn, [this](FocusEvent& event) {
    if (asksForKeyboard(dynamic_cast<DisplayObject*>(event.target()))) keyboard_->requestShow();
  }));
  // Moving from one text field to another keeps the keyboard open, since the related object also
  // asks for it.
  subscriptions_.push_back(stage->on(FocusEvent::kFocusOut, [this](FocusEvent& event) {
    if (asksForKeyboard(dynamic_cast<DisplayObject*>(event.target())) &&
        !asksForKeyboard(event.relatedObject().get()))
      keyboard_->requestHide();
  }));
}

}  // namespace qv
