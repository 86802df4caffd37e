#include "hud/bars/BattleBottomBar.h"

#include "platform/display/DisplayObject.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<BattleBottomBar> BattleBottomBar::create() {
  return make<BattleBottomBar>({.visual = UiSkins::instantiate(kSkin), .zOrder = ZOrder::TOOL_BAR});
}

void BattleBottomBar::built() {
  Widget::built();
  if (stageWidth() < kSkinWidth) {
    visual()->setScaleX(stageWidth() / kSkinWidth);
    visual()->setScaleY(stageWidth() / kSkinWidth);
  }
  alignBottom();
}

}  // namespace qv
