#pragma once

#include <memory>
#include <vector>

#include "platform/display/InteractiveObject.h"

namespace qv {

class Stage;

// The keyboard focus of a stage and its tab order: the visible, tab-enabled objects on the stage
// (not inside containers whose tabChildren is off); when any of them has a tabIndex, only those,
// by tabIndex (ties in display order); otherwise all of them in display order.
class FocusManager {
 public:
  explicit FocusManager(Stage& stage) : stage_(stage) {}

  std::shared_ptr<InteractiveObject> focus() const { return focus_.lock(); }
  // Null clears the focus. Raises focusOut on the old object and focusIn on the new one.
  void setFocus(const std::shared_ptr<InteractiveObject>& object);
  // A press on target: it takes the focus when it accepts it from a press, else the focus is cleared.
  void pressOn(const std::shared_ptr<InteractiveObject>& target);
  // Tab and shift-tab; false when there is nothing to move to.
  bool moveFocus(bool backwards);
  std::vector<std::shared_ptr<InteractiveObject>> tabOrder() const;
  // An object leaving the stage loses the focus it or its children held.
  void forget(const DisplayObject& leaving);

 private:
  Stage& stage_;
  std::weak_ptr<InteractiveObject> focus_;
};

}  // namespace qv
