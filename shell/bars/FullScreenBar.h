#pragma once

#include "shell/common/ShellBar.h"

namespace qv {

// The corner button that switches full-screen display, in the top-right corner. Sections build it
// only where full screen is available (never on a phone).
class FullScreenBar : public ShellBar {
 public:
  static constexpr const char* kSkin = "FullScreenBar";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"fullScreen"};
  static std::shared_ptr<FullScreenBar> create();

 protected:
  FullScreenBar() = default;
  void built() override;

 private:
  void toggle();
};

}  // namespace qv
