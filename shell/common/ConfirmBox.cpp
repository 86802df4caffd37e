/*
 * Builds a modal question on a skin and routes its buttons to two outcomes: confirm runs the
 * caller's action, cancel drops it, and both close the box.
 */
#include "shell/common/ConfirmBox.h"

namespace qv {

std::shared_ptr<ConfirmBox> ConfirmBox::open(const Config& config) {
  std::shared_ptr<ConfirmBox> box(new ConfirmBox);
  box->configureSkin(config, kSkin);
  box->init(config);
  box->render();
  return box;
}

void ConfirmBox::init(const Config& config) {
  ok_ = config.ok;
  SkinParts::label(visual(), "heading", "message_header_confirm", "Please confirm");
  SkinParts::label(visual(), "message", config.messageKey, config.fallback);
  SkinParts::labelButton(visual(), "ok", "message_ok_button", "OK");
  SkinParts::labelButton(visual(), "cancel", "message_cancel_button", "Cancel");
  bindClick("ok", &ConfirmBox::confirm);
  bindClick("cancel", &ConfirmBox::cancel);
  bindClick("cancel2", &ConfirmBox::cancel);
  alignCenter();
}

void ConfirmBox::confirm() {
  // The action is moved out and ok_ emptied before closing, so it runs after close() and a second
  // confirm finds nothing to run.
  auto ok = std::move(ok_);
  ok_ = nullptr;
  close();
  if (ok) ok();
}

void ConfirmBox::cancel() {
  ok_ = nullptr;
  close();
}

}  // namespace qv
