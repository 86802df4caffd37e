#pragma once

#include <memory>

#include "ui/window/LargeWindow.h"

namespace qv {

class MainBars;

// A framed window over the whole stage: the frame lies just outside the stage, so the content
// region covers all of it. Built on the lobby, it takes the lobby's bars away once it has opened
// and brings them back as soon as it starts to close.
class FullScreenWindow : public LargeWindow {
 public:
  static std::shared_ptr<FullScreenWindow> create(const Config& config);

  bool onLobby() const { return !lobby_.expired(); }

 protected:
  FullScreenWindow() = default;
  void configure(const Config& config);
  void adjustWindowSize() override;
  void teardown() override;

 private:
  std::weak_ptr<MainBars> lobby_;
};

}  // namespace qv
