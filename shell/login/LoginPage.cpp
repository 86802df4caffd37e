/*
 * Builds the login form as the page's window and, on desktop, adds a promotion window that this
 * page opens and closes itself.
 */
#include "shell/login/LoginPage.h"

#include "core/app/AppManager.h"
#include "core/app/DeviceProfile.h"
#include "core/net/UiHooks.h"
#include "shell/login/LoginForm.h"
#include "shell/promo/PromoWindow.h"
#include "ui/base/UiContext.h"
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

void LoginPage::displayPage() {
  WindowPage::displayPage();
  if (!UiContext::current().device().isDesktop()) return;
  // When makeWindow() returned null there is no form, so the promotion is told it has the whole
  // screen.
  promo_ = PromoWindow::create({.takenWholeScreen = window() == nullptr});
  promo_->doLayout();
}

void LoginPage::closePromo() {
  // closeContent() and destroy() both come here; emptying promo_ first means a second call does
  // nothing.
  if (auto promo = std::exchange(promo_, nullptr)) promo->close();
}

void LoginPage::closeContent() {
  closePromo();
  WindowPage::closeContent();
}

void LoginPage::destroy() {
  closePromo();
  WindowPage::destroy();
}

}  // namespace qv
