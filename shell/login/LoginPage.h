#pragma once

#include "core/section/PageNames.h"
#include "shell/common/WindowPage.h"

namespace qv {

class PromoWindow;

// The login section's first page: the login form. With an access token from the launch (which
// signs in by itself) it shows the token warning instead and builds no form.
class LoginPage : public WindowPage {
 public:
  static constexpr const char* kName = PageNames::kLoginPage;
  explicit LoginPage(const Config& config) : WindowPage(config) {}

  // On desktop builds the promotion window stands above the form.
  void displayPage() override;
  void closeContent() override;
  void destroy() override;
  const std::shared_ptr<PromoWindow>& promoWindow() const { return promo_; }

 protected:
  std::shared_ptr<Window> makeWindow() override;

 private:
  void closePromo();
  std::shared_ptr<PromoWindow> promo_;
};

}  // namespace qv
