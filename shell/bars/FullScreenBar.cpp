#include "shell/bars/FullScreenBar.h"

#include "shell/common/ShellHost.h"

namespace qv {

std::shared_ptr<FullScreenBar> FullScreenBar::create() {
  std::shared_ptr<FullScreenBar> bar(new FullScreenBar);
  bar->configure({.skin = kSkin});
  bar->init();
  return bar;
}

void FullScreenBar::init() {
  onBottomLeftOf();
  toolTipAt("fullScreen", "tip_fullscreen_button");
  bindClick("fullScreen", &FullScreenBar::toggle);
}

void FullScreenBar::toggle() {
  if (auto& toggleFullScreen = ShellHost::current().toggleFullScreen) toggleFullScreen();
}

}  // namespace qv
