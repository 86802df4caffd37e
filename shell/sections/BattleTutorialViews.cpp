/*
 * The hooks are plain functions that capture nothing and look up the section and the close-ups
 * each time they are called. They can thus be installed before a battle exists and follow the
 * section as it changes.
 */
#include "shell/sections/BattleTutorialViews.h"

#include "core/section/SectionManager.h"
#include "game/tutorial/TutorialViews.h"
#include "hud/bars/BattleBottomBar.h"
#include "hud/bars/BattleTopBar.h"
#include "hud/closeup/CardCloseup.h"
#include "hud/closeup/CardCloseupWithInfo.h"
#include "platform/display/Sprite.h"
#include "shell/sections/GameTable.h"

namespace qv {

namespace {
// Null when the current section is not a battle table, so each caller checks it first.
std::shared_ptr<GameTable> battleSection() {
  return std::dynamic_pointer_cast<GameTable>(SectionManager::section());
}
}  // namespace

void BattleTutorialViews::install() {
  auto& views = TutorialViews::hooks();
  views.openCloseups = [] { return static_cast<int>(CardCloseup::openCount()); };
  // The face and the marks over its figures (energy, duration, parameters).
  views.closeupFaceParts = [] {
    const auto& open = CardCloseup::openCloseups();
    // Only the first open close-up is asked; with none open the map is empty.
    return open.empty() ? std::map<std::string, std::shared_ptr<DisplayObject>>{} : open.front()->faceParts();
  };
  views.proceedButton = []() -> std::shared_ptr<DisplayObject> {
    auto section = battleSection();
    return section && section->battleBottomBar() ? section->battleBottomBar()->proceedButton() : nullptr;
  };
  views.showBarTips = [] {
    auto section = battleSection();
    if (!section) return;
    // Either bar may be missing, and the other still shows its tips.
    if (const auto& top = section->battleTopBar()) top->showTutorialTips();
    if (const auto& bottom = section->battleBottomBar()) bottom->showTutorialTips();
  };
  views.blinkCloseupCloseMarks = [] {
    for (const auto& closeup : CardCloseup::openCloseups())
      if (auto withInfo = std::dynamic_pointer_cast<CardCloseupWithInfo>(closeup))
        withInfo->closeButtonBlink();
  };
}

}  // namespace qv
