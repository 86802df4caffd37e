/*
 * Supplies the registration page's window, in its default full-account form.
 */
#include "shell/login/RegistrationPage.h"

#include "shell/login/RegistrationWindow.h"

namespace qv {

std::shared_ptr<Window> RegistrationPage::makeWindow() {
  return RegistrationWindow::create();
}

}  // namespace qv
