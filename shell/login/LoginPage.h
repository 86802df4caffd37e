#pragma once

#include "core/section/PageNames.h"
#include "shell/common/WindowPage.h"

namespace qv {

// The login section's first page: the login form. With an access token from the launch (which
// signs in by itself) it shows the token warning instead and builds no form.
class LoginPage : public WindowPage {
 public:
  static constexpr const char* kName = PageNames::kLoginPage;
  explicit LoginPage(const Config& config) : WindowPage(config) {}

 protected:
  std::shared_ptr<Window> makeWindow() override;
};

}  // namespace qv
