/*
 * Stretches a tabbed window over the stage and ties the lobby's bars to its callbacks. The lobby
 * is referenced weakly, so the window does not keep it alive.
 */
#include "ui/windows/FullScreenTabbedWindow.h"

#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/panel/BorderPanel.h"
#include "ui/windows/MainBars.h"

namespace qv {

std::shared_ptr<FullScreenTabbedWindow> FullScreenTabbedWindow::create(const Config& config) {
  return make<FullScreenTabbedWindow>(config);
}

void FullScreenTabbedWindow::configure(const Config& config) {
  TabbedWindow::configure(config);
  lobby_ = MainBars::coverWhileOpen(callbackManager(), "onClose");
}

void FullScreenTabbedWindow::placeWindow() {
  double edge = UiContext::current().device().isLowRes() ? -10 : 2;
  setX(edge);
  setY(edge);
  // For a stage 1000 wide the frame is 996 wide from x 2, or on a low-res device 1020 wide from x
  // -10.
  border()->setSize(static_cast<int>(stageWidth() - 2 * edge), static_cast<int>(stageHeight() - 2 * edge));
}

void FullScreenTabbedWindow::teardown() {
  lobby_.reset();
  TabbedWindow::teardown();
}

}  // namespace qv
