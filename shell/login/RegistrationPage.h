#pragma once

#include "core/section/PageNames.h"
#include "shell/common/WindowPage.h"

namespace qv {

// The login section's registration page: the registration window for a new account.
class RegistrationPage : public WindowPage {
 public:
  static constexpr const char* kName = PageNames::kRegistrationPage;
  explicit RegistrationPage(const Config& config) : WindowPage(config) {}

 protected:
  std::shared_ptr<Window> makeWindow() override;
};

}  // namespace qv
