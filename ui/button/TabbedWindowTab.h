#pragma once

#include "ui/button/SkinnedButton.h"

namespace qv {

// The button on the skin of a tab of a tabbed window.
class TabbedWindowTab : public SkinnedButton<TabbedWindowTab> {
 public:
  static constexpr const char* kSkin = "TabbedWindowTab";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"heading"};

 protected:
  friend SkinnedButton<TabbedWindowTab>;
  TabbedWindowTab() = default;
};

}  // namespace qv
