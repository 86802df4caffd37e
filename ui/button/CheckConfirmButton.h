#pragma once

#include "ui/button/SkinnedButton.h"
#include "ui/button/SquareButton.h"

namespace qv {

// A square button on the confirm-tick drawing (the promotion-code field).
class CheckConfirmButton : public SkinnedButton<CheckConfirmButton, SquareButton> {
 public:
  static constexpr const char* kSkin = "CheckConfirmButton";

 protected:
  friend SkinnedButton<CheckConfirmButton, SquareButton>;
  CheckConfirmButton() = default;
};

}  // namespace qv
