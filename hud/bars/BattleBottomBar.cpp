#include "hud/bars/BattleBottomBar.h"

#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "game/manager/GameManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/base/ZOrder.h"
#include "ui/button/WindowButton.h"
#include "ui/component/Make.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"
#include "ui/skin/UiSkins.h"

namespace qv {

namespace {
std::shared_ptr<GameManager> battle() {
  return AppManager::managers().get<GameManager>();
}

std::string label(const char* key, const char* fallback) {
  std::string text = ClipUtil::languageText(key);
  return text.empty() ? fallback : text;
}
}  // namespace

std::shared_ptr<BattleBottomBar> BattleBottomBar::create() {
  return make<BattleBottomBar>({.visual = UiSkins::instantiate(kSkin), .zOrder = ZOrder::TOOL_BAR});
}

void BattleBottomBar::built() {
  Widget::built();
  buildControls();
  if (stageWidth() < kSkinWidth) {
    visual()->setScaleX(stageWidth() / kSkinWidth);
    visual()->setScaleY(stageWidth() / kSkinWidth);
  }
  alignBottom();
}

void BattleBottomBar::buildControls() {
  auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(visual());
  if (!container) return;
  proceed_ = WindowButton::create({.label = label("battle_bottom_bar_proceed", "Proceed"),
                                   .click = [](const std::shared_ptr<Button>& button) {
                                     auto manager = battle();
                                     if (manager && manager->endCurrenPhaseAndCheckObjectives())
                                       button->hide();
                                   }});
  pause_ = WindowButton::create(
      {.label = label("battle_bottom_bar_pause", "Pause"), .click = [](const std::shared_ptr<Button>&) {
         auto manager = battle();
         if (manager && manager->turnTimerEnabled) manager->pauseGame(true);
       }});
  surrender_ = WindowButton::create({.label = label("battle_bottom_bar_surrender", "Surrender"),
                                     .click = [](const std::shared_ptr<Button>&) {
                                       MsgManager::confirm(ClipUtil::languageText(kSurrenderQuestion), "",
                                                           {{"ok", {Callback([] {
                                                               if (auto manager = battle())
                                                                 manager->surrender();
                                                             })}}});
                                     }});
  double x = kSkinWidth - 20;
  for (const auto& button : {proceed_, pause_, surrender_}) {
    button->renderTo(container);
    x -= button->width() + 10;
    button->setX(x);
    button->setY(8);
  }
  if (auto manager = battle()) follow(manager);
  refresh();
}

void BattleBottomBar::follow(const std::shared_ptr<GameManager>& manager) {
  std::weak_ptr<BattleBottomBar> self = selfAs<BattleBottomBar>();
  auto on = [&](EventType<GameEvent> type, std::function<void(BattleBottomBar&)> react) {
    listeners_.push_back(manager->on(type, self, [react](BattleBottomBar& bar, GameEvent&) { react(bar); }));
  };
  on(GameEvent::ON_PLAYER_CHANGE, [](BattleBottomBar& bar) { bar.refresh(); });
  on(GameEvent::ON_PHASE_START, [](BattleBottomBar& bar) { bar.refresh(); });
  on(GameEvent::ON_RESUME_GAME, [](BattleBottomBar& bar) { bar.refresh(); });
  on(GameEvent::ON_PAUSE_GAME, [](BattleBottomBar& bar) { bar.refresh(true); });
  on(GameEvent::ON_END_GAME, [](BattleBottomBar& bar) {
    bar.ended_ = true;
    bar.refresh();
  });
}

void BattleBottomBar::refresh(bool paused) {
  auto manager = battle();
  const bool running = manager && manager->gameRunning() && !ended_;
  const bool moving = running && manager->yourTurn() && !manager->phaseEnded();
  if (proceed_) {
    proceed_->setDisabled(!moving || paused);
    if (moving) proceed_->show();
  }
  if (pause_) {
    const bool offered = running && manager->turnTimerEnabled && !manager->tutorialMode;
    offered ? pause_->show() : pause_->hide();
    pause_->setDisabled(paused);
  }
  if (surrender_) surrender_->setDisabled(!running);
}

void BattleBottomBar::teardown() {
  listeners_.clear();
  proceed_.reset();
  pause_.reset();
  surrender_.reset();
  Widget::teardown();
}

}  // namespace qv
