#include "hud/bars/BattleTopBar.h"

#include "core/app/AppManager.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
void setName(const std::shared_ptr<DisplayObject>& skin, const char* part,
             const std::shared_ptr<Hero>& hero) {
  auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(skin);
  auto field = container ? container->getChild<TextField>(part) : nullptr;
  if (field) field->setText(hero ? hero->name : std::string());
}
}  // namespace

std::shared_ptr<BattleTopBar> BattleTopBar::create() {
  return make<BattleTopBar>({.visual = UiSkins::instantiate(kSkin), .zOrder = ZOrder::TOOL_BAR});
}

void BattleTopBar::built() {
  Widget::built();
  auto manager = AppManager::managers().get<GameManager>();
  setName(visual(), "heroName", manager ? manager->hero() : nullptr);
  setName(visual(), "opponentName", manager ? manager->opponent() : nullptr);
  if (auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(visual()))
    if (auto turn = container->getChild<TextField>("turnLabel")) {
      std::string text = ClipUtil::languageText("battle_top_bar_heading");
      turn->setText(text.empty() ? "Battle" : text);
    }
  if (stageWidth() < kSkinWidth && visual()) {
    visual()->setScaleX(stageWidth() / kSkinWidth);
    visual()->setScaleY(stageWidth() / kSkinWidth);
  }
  alignTop();
}

}  // namespace qv
