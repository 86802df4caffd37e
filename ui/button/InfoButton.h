#pragma once

#include "ui/button/SkinnedButton.h"
#include "ui/button/SquareButton.h"

namespace qv {

// A square button on the info drawing (the hero editor).
class InfoButton : public SkinnedButton<InfoButton, SquareButton> {
 public:
  static constexpr const char* kSkin = "InfoButton";

 protected:
  friend SkinnedButton<InfoButton, SquareButton>;
  InfoButton() = default;
};

}  // namespace qv
