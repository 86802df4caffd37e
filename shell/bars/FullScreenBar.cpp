/*
 * Places the full-screen button and passes its click to the shell host's hook.
 */
#include "shell/bars/FullScreenBar.h"

#include "shell/common/ShellHost.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<FullScreenBar> FullScreenBar::create() {
  return make<FullScreenBar>({.skin = kSkin});
}

void FullScreenBar::built() {
  ShellBar::built();
  onBottomLeftOf();
  toolTipAt("fullScreen", "tip_fullscreen_button");
  bindClick("fullScreen", &FullScreenBar::toggle);
}

void FullScreenBar::toggle() {
  // The hook is optional; while it is empty, a click does nothing.
  if (auto& toggleFullScreen = ShellHost::current().toggleFullScreen) toggleFullScreen();
}

}  // namespace qv
