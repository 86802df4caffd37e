#pragma once

#include "ui/button/SkinnedButton.h"

namespace qv {

// The button on the skin of the standard window button of windows and pages.
class WindowButton : public SkinnedButton<WindowButton> {
 public:
  static constexpr const char* kSkin = "WindowButton";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"heading"};

 protected:
  friend SkinnedButton<WindowButton>;
  WindowButton() = default;
};

}  // namespace qv
