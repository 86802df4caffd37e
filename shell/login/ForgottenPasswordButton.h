#pragma once

#include "ui/button/SkinnedButton.h"
#include "ui/button/SquareButton.h"

namespace qv {

// The small square button inside the login form's password field that asks for a new password.
class ForgottenPasswordButton : public SkinnedButton<ForgottenPasswordButton, SquareButton> {
 public:
  static constexpr const char* kSkin = "ForgottenPasswordButton";

 protected:
  friend SkinnedButton<ForgottenPasswordButton, SquareButton>;
  ForgottenPasswordButton() = default;
};

}  // namespace qv
