/*
 * Ties the UI pan to one field's focus and to the keyboard's open and close events. Both the
 * keyboard opening and a focus gain can pan, while a focus loss only schedules a check that may
 * end the pan. The handlers capture a raw this, so they test a lifetime token before using the
 * object.
 */
#include "ui/controls/SoftKeyboardPan.h"

#include "core/app/AppManager.h"
#include "platform/display/FocusEvent.h"
#include "platform/display/Stage.h"
#include "platform/native/SoftKeyboard.h"
#include "platform/text/TextField.h"
#include "ui/base/UiContext.h"

namespace qv {

std::shared_ptr<SoftKeyboard> SoftKeyboardPan::keyboard() {
  return AppManager::instance().softKeyboard();
}

bool SoftKeyboardPan::applies() {
  return UiContext::current().device().isMobile() && !AppManager::switches().iOS;
}

SoftKeyboardPan::SoftKeyboardPan(const std::shared_ptr<TextField>& field) : field_(field) {
  field->setNeedsSoftKeyboard(true);
  auto alive = lifetime_.watch();
  if (auto keys = keyboard()) {
    subscriptions_.push_back(keys->on(SoftKeyboardEvent::ACTIVATE, [this, alive](SoftKeyboardEvent&) {
      if (alive && fieldHasFocus()) panToField();
    }));
    subscriptions_.push_back(keys->on(SoftKeyboardEvent::DEACTIVATE, [alive](SoftKeyboardEvent&) {
      if (alive) AppManager::instance().removeUiPan();
    }));
  }
  // If the keyboard isn't up yet, nothing happens here and the ACTIVATE handler pans once it
  // opens.
  subscriptions_.push_back(field->on(FocusEvent::kFocusIn, [this, alive](FocusEvent&) {
    if (alive && AppManager::switches().kbActive) panToField();
  }));
  subscriptions_.push_back(field->on(FocusEvent::kFocusOut, [this, alive](FocusEvent&) {
    if (alive) focusLost();
  }));
}

SoftKeyboardPan::~SoftKeyboardPan() {
  // The token ends first, so a callback that still runs finds it dead.
  lifetime_.end();
  subscriptions_.clear();
  focusCheck_.cancel();
  AppManager::instance().removeUiPan();
}

bool SoftKeyboardPan::fieldHasFocus() const {
  auto field = field_.lock();
  auto stage = field ? field->stage() : nullptr;
  return stage && stage->focus() == field;
}

void SoftKeyboardPan::panToField() const {
  auto field = field_.lock();
  if (!field || !field->onStage()) return;
  // The field's local origin gives its top edge in global coordinates.
  AppManager::instance().panUiTo(field->localToGlobal({0, 0}).y);
}

void SoftKeyboardPan::focusLost() {
  // The stage is remembered now because the field may have left it, or be gone, when the check
  // runs.
  if (auto field = field_.lock()) stage_ = field->stage();
  auto& loop = Loop::main();
  // A new loss restarts the wait, so just one check is pending.
  focusCheck_.cancel();
  focusCheck_ = loop.after(kFocusLossCheckMs, [this, alive = lifetime_.watch()] {
    if (!alive) return;
    focusCheck_.cancel();
    checkFocus();
  });
}

void SoftKeyboardPan::checkFocus() {
  auto stage = stage_.lock();
  auto focus = stage ? stage->focus() : nullptr;
  // Another keyboard field keeps the pan; no focus or no stage ends it.
  if (focus && focus->wantsTextInput() && focus->needsSoftKeyboard()) return;
  AppManager::instance().removeUiPan();
}

}  // namespace qv
