#pragma once

#include "ui/button/SkinnedButton.h"
#include "ui/button/SquareButton.h"

namespace qv {

// A square button on the unlock drawing (hero customisations).
class UnlockButton : public SkinnedButton<UnlockButton, SquareButton> {
 public:
  static constexpr const char* kSkin = "UnlockButton";

 protected:
  friend SkinnedButton<UnlockButton, SquareButton>;
  UnlockButton() = default;
};

}  // namespace qv
