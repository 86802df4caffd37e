#pragma once

#include <memory>

#include "ui/windows/TabbedWindow.h"

namespace qv {

class MainBars;

// A tabbed window over the whole stage but a small margin (2 units; -10 on low-res screens, where
// the frame lies just outside). Built on the lobby, it takes the lobby's bars away once it has
// opened and brings them back once it has closed.
class FullScreenTabbedWindow : public TabbedWindow {
 public:
  static std::shared_ptr<FullScreenTabbedWindow> create(const Config& config);

  bool onLobby() const { return !lobby_.expired(); }

 protected:
  FullScreenTabbedWindow() = default;
  void configure(const Config& config);
  void placeWindow() override;
  void teardown() override;

 private:
  std::weak_ptr<MainBars> lobby_;
};

}  // namespace qv
