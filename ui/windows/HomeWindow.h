#pragma once

#include "ui/windows/TabbedWindow.h"

namespace qv {

// The tabbed window of the home and help pages: at (8, 90), its frame the stage less 92 wide and
// less 110 high.
class HomeWindow : public TabbedWindow {
 public:
  static std::shared_ptr<HomeWindow> create(const Config& config);

 protected:
  HomeWindow() = default;
  void placeWindow() override;
};

}  // namespace qv
