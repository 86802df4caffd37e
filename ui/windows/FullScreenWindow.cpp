/*
 * Stretches a framed window past the stage edges and ties the lobby's bars to its callbacks,
 * holding the lobby only weakly.
 */
#include "ui/windows/FullScreenWindow.h"

#include "ui/component/Make.h"
#include "ui/panel/BorderPanel.h"
#include "ui/windows/MainBars.h"

namespace qv {

std::shared_ptr<FullScreenWindow> FullScreenWindow::create(const Config& config) {
  return make<FullScreenWindow>(config);
}

void FullScreenWindow::configure(const Config& config) {
  LargeWindow::configure(config);
  lobby_ = MainBars::coverWhileOpen(callbackManager(), "onStartClose");
}

void FullScreenWindow::adjustWindowSize() {
  setX(-20);
  setY(-20);
  // A stage 1000 wide gives a frame of 1040 from -20 to 1020, so 20 units lie beyond each edge.
  border()->setSize(static_cast<int>(stageWidth() + 40), static_cast<int>(stageHeight() + 40));
}

void FullScreenWindow::teardown() {
  lobby_.reset();
  LargeWindow::teardown();
}

}  // namespace qv
