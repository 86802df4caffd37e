#pragma once

#include "ui/button/SkinnedButton.h"

namespace qv {

// The button on the skin of the large window button used inside windows and tip popups.
class WindowHugeButton : public SkinnedButton<WindowHugeButton> {
 public:
  static constexpr const char* kSkin = "WindowHugeButton";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"heading"};

 protected:
  friend SkinnedButton<WindowHugeButton>;
  WindowHugeButton() = default;
};

}  // namespace qv
