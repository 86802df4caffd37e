#pragma once

#include "ui/button/SkinnedButton.h"

namespace qv {

// The button on the skin of the standard window button of windows and pages.
class WindowButton : public SkinnedButton<WindowButton> {
 public:
  static constexpr const char* kSkin = "WindowButton";

 protected:
  friend SkinnedButton<WindowButton>;
  WindowButton() = default;
};

}  // namespace qv
