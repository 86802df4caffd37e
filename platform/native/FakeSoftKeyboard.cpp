#include "platform/native/FakeSoftKeyboard.h"

namespace qv {

void FakeSoftKeyboard::open(PixelRect rect) {
  config_.openRect = rect;
  if (open_) return;
  open_ = true;
  SoftKeyboardEvent event(SoftKeyboardEvent::ACTIVATE);
  dispatchEvent(event);
}

void FakeSoftKeyboard::close() {
  if (!open_) return;
  open_ = false;
  SoftKeyboardEvent event(SoftKeyboardEvent::DEACTIVATE);
  dispatchEvent(event);
}

}  // namespace qv
