#pragma once

#include <memory>
#include <vector>

#include "platform/event/Subscription.h"

namespace qv {

class SoftKeyboard;
class Stage;

// Opens the on-screen keyboard when the stage's focus moves to an object that asks for it, and
// closes it when the focus leaves for one that does not.
class SoftKeyboardFocus {
 public:
  SoftKeyboardFocus(const std::shared_ptr<Stage>& stage, std::shared_ptr<SoftKeyboard> keyboard);

 private:
  std::shared_ptr<SoftKeyboard> keyboard_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace qv
