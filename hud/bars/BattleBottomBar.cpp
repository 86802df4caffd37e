#include "hud/bars/BattleBottomBar.h"

#include "platform/display/DisplayObject.h"
#include "ui/base/ZOrder.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<BattleBottomBar> BattleBottomBar::create() {
  std::shared_ptr<BattleBottomBar> bar(new BattleBottomBar);
  bar->configure({.visual = UiSkins::instantiate(kSkin), .zOrder = ZOrder::TOOL_BAR});
  if (bar->stageWidth() < kSkinWidth) {
    bar->visual()->setScaleX(bar->stageWidth() / kSkinWidth);
    bar->visual()->setScaleY(bar->stageWidth() / kSkinWidth);
  }
  bar->alignBottom();
  return bar;
}

}  // namespace qv
