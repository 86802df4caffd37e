#pragma once

#include <memory>
#include <vector>

#include "platform/event/Subscription.h"
#include "platform/lifetime/LifetimeToken.h"
#include "platform/loop/Loop.h"

namespace qv {

class SoftKeyboard;
class Stage;
class TextField;

// The soft-keyboard pan of one text input on a touch device (not on iOS, which pans by itself).
// The field asks for the soft keyboard; when the keyboard opens over the focused field, the
// application object pans the UI layer so the field stays above it; a field that takes the focus
// while the pan is on pans again; the pan ends when the keyboard closes, and 100 ms after the
// field loses the focus unless the focus went to another field that takes the keyboard.
// Destroying the pan ends the pan as well.
class SoftKeyboardPan {
 public:
  static constexpr double kFocusLossCheckMs = 100;

  // The platform's keyboard, as the application object holds it.
  static std::shared_ptr<SoftKeyboard> keyboard();
  // Whether text fields pan on this device.
  static bool applies();

  explicit SoftKeyboardPan(const std::shared_ptr<TextField>& field);
  ~SoftKeyboardPan();
  SoftKeyboardPan(const SoftKeyboardPan&) = delete;
  SoftKeyboardPan& operator=(const SoftKeyboardPan&) = delete;

 private:
  bool fieldHasFocus() const;
  void panToField() const;
  void focusLost();
  void checkFocus();

  std::weak_ptr<TextField> field_;
  std::weak_ptr<Stage> stage_;
  std::vector<Subscription> subscriptions_;
  TimerHandle focusCheck_;
  LifetimeToken lifetime_;
};

}  // namespace qv
