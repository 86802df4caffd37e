/*
 * Places a tabbed window so that 84 units stay free at its right and 20 below it, whatever the
 * stage size.
 */
#include "ui/windows/HomeWindow.h"
#include "ui/component/Make.h"

#include "ui/panel/BorderPanel.h"

namespace qv {

std::shared_ptr<HomeWindow> HomeWindow::create(const Config& config) {
  return make<HomeWindow>(config);
}

void HomeWindow::placeWindow() {
  setX(8);
  setY(90);
  border()->setSize(static_cast<int>(stageWidth() - 8 - 84), static_cast<int>(stageHeight() - 90 - 20));
}

}  // namespace qv
