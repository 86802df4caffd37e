/*
 * Carries a page through closing: close stores the callback, closeContent ends in contentClosed,
 * and that destroys the page before calling back.
 */
#include "core/section/BasePage.h"

namespace qv {

BasePage::BasePage(const Config& config)
    : name_(config.name), params_(config.params), section_(config.section) {}

void BasePage::close(Callback callback, Args callbackParams) {
  onClose_ = std::move(callback);
  onCloseParams_ = std::move(callbackParams);
  closeContent();
}

void BasePage::contentClosed() {
  Callback callback = std::move(onClose_);
  Args args = std::move(onCloseParams_);
  // The callback may release the last owner of the page. This requires the page to be held by a
  // shared_ptr.
  auto keepAlive = shared_from_this();
  destroy();
  if (callback) callback(args);
}

bool BasePage::executeBeforeExitPageCallback() {
  return beforeExitPageCallback ? beforeExitPageCallback() : true;
}

void BasePage::destroy() {
  if (destroyed_) return;
  destroyed_ = true;
  section_.reset();
  beforeExitPageCallback = nullptr;
}

}  // namespace qv
