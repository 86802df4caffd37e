#include "shell/login/LoginPage.h"

#include "core/app/AppManager.h"
#include "core/net/UiHooks.h"
#include "shell/login/LoginForm.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<Window> LoginPage::makeWindow() {
  if (!AppManager::instance().accessToken().empty()) {
    std::string text = ClipUtil::languageText("acccount_can_not_login_with_token");
    UiHooks::warn(text.empty() ? "This account cannot log in with an access token." : text);
    return nullptr;
  }
  return LoginForm::create();
}

}  // namespace qv
