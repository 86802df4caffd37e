/*
 * Shows a social bar along with the page's window and closes it before the window page's own
 * closing steps.
 */
#include "shell/lobby/SocialBarPage.h"

#include "shell/login/SocialBar.h"

namespace qv {

void SocialBarPage::displayPage() {
  WindowPage::displayPage();
  socialBar_ = SocialBar::create();
  socialBar_->doLayout();
}

void SocialBarPage::closeBar() {
  // The member is emptied before close runs, so a destroy that follows closeContent does not close
  // the bar twice.
  if (auto bar = std::exchange(socialBar_, nullptr)) bar->close();
}

void SocialBarPage::closeContent() {
  closeBar();
  WindowPage::closeContent();
}

void SocialBarPage::destroy() {
  closeBar();
  WindowPage::destroy();
}

}  // namespace qv
