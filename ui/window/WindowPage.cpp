/*
 * Ties the page's closing to its window's: the content counts as closed once the window has
 * closed, or at once when there is none to wait for.
 */
#include "ui/window/WindowPage.h"

#include "ui/window/Window.h"

namespace qv {

void WindowPage::displayPage() {
  window_ = makeWindow();
  if (window_) window_->doLayout();
}

void WindowPage::closeContent() {
  if (!window_ || window_->closed() || window_->destroyed()) {
    contentClosed();
    return;
  }
  // The callback can run after a fade-out, so it must neither keep the page alive nor reach one
  // already destroyed.
  std::weak_ptr<BasePage> weak = weak_from_this();
  window_->close(Callback([weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->contentClosed();
  }));
}

void WindowPage::destroy() {
  window_.reset();
  BasePage::destroy();
}

}  // namespace qv
