#include "shell/lobby/HomePage.h"

#include "shell/lobby/HomeNewsWindow.h"
#include "shell/login/SocialBar.h"

namespace qv {

std::shared_ptr<Window> HomePage::makeWindow() {
  return HomeNewsWindow::create();
}

void HomePage::displayPage() {
  WindowPage::displayPage();
  socialBar_ = SocialBar::create();
  socialBar_->doLayout();
}

void HomePage::closeContent() {
  if (auto bar = std::exchange(socialBar_, nullptr)) bar->close();
  WindowPage::closeContent();
}

void HomePage::destroy() {
  if (auto bar = std::exchange(socialBar_, nullptr)) bar->close();
  WindowPage::destroy();
}

}  // namespace qv
