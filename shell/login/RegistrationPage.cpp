#include "shell/login/RegistrationPage.h"

#include "shell/login/RegistrationForm.h"

namespace qv {

std::shared_ptr<Window> RegistrationPage::makeWindow() {
  return RegistrationForm::create();
}

}  // namespace qv
