/*
 * Adds tabs with named buttons to the tabbed window and sizes its border to the room the lobby's
 * bars leave.
 */
#include "shell/lobby/LobbyTabbedWindow.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/button/Button.h"
#include "ui/component/Make.h"
#include "ui/layout/CardLayout.h"
#include "ui/panel/BorderPanel.h"

namespace qv {

std::shared_ptr<LobbyTabbedWindow> LobbyTabbedWindow::create(const Config& config) {
  return make<LobbyTabbedWindow>(config);
}

void LobbyTabbedWindow::addNamedTab(const std::string& id, const std::string& label,
                                    const std::shared_ptr<Component>& content, bool selected) {
  addTab(id, label, selected);
  addContent(id, content);
  // The button can be looked up only after addTab has filed it; the id "changelog" gives the name
  // "changelogTab".
  if (auto tab = cards()->getTrigger(id); tab && tab->graphic()) tab->graphic()->setName(id + "Tab");
}

void LobbyTabbedWindow::placeWindow() {
  // The window starts at 8, 64. On a stage 1024 wide its border is 1024 - 8 - 76 = 940 wide.
  const double top = kTopBarHeight + 4;
  setX(8);
  setY(top);
  // The social bar keeps the right edge.
  border()->setSize(static_cast<int>(stageWidth() - 8 - kSocialBarReserve),
                    static_cast<int>(stageHeight() - top - kLobbyBarRoom));
}

}  // namespace qv
