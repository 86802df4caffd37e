#pragma once

#include "ui/button/SkinnedButton.h"

namespace qv {

// The button on the skin of the small window button (chat send, mute and close; profile block).
class WindowButtonSmall : public SkinnedButton<WindowButtonSmall> {
 public:
  static constexpr const char* kSkin = "WindowButtonSmall";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"heading"};

 protected:
  friend SkinnedButton<WindowButtonSmall>;
  WindowButtonSmall() = default;
};

}  // namespace qv
