/*
 * Runs the battle screen from creation to disposal. The constructor makes the bars, the scene and
 * the chat membership, displaySection() renders the views and slides the bars in, and
 * closeSection() slides them out again. Both directions share one tween set, whose whenDone()
 * hands control to sectionDisplayed() or sectionClosed(). The scene is told it is ready, and the
 * bars show their tips, in sectionDisplayed() and not before.
 */
#include "shell/sections/GameTable.h"

#include "core/app/AppManager.h"
#include "game/finder/GameFinder.h"
#include "game/manager/GameManager.h"
#include "hud/bars/BattleBottomBar.h"
#include "hud/bars/BattleTopBar.h"
#include "shell/bars/FeedbackBar.h"
#include "shell/bars/FullScreenBar.h"
#include "shell/chat/ChatManager.h"
#include "shell/sections/SectionMusic.h"
#include "threeD/table/TableScene.h"

namespace qv {

std::string GameTable::finderChatGroup() {
  auto manager = AppManager::managers().get<GameManager>();
  return manager && manager->finder() ? manager->finder()->groupChatName : std::string();
}

GameTable::GameTable(const Config& config) : BaseSection(config) {
  battleTopBar_ = BattleTopBar::create();
  battleBottomBar_ = BattleBottomBar::create();
  feedbackBar_ = FeedbackBar::create({.position = "30%"});
  // This bar stays null where full screen is not available, so code that uses it must allow for
  // null, as displaySection() and destroy() do.
  if (AppManager::switches().fullScreenAvailable) fullScreenBar_ = FullScreenBar::create();
  scene_ = TableScene::create(AppManager::managers().get<GameManager>());
  SectionMusic::play(SectionMusic::kBattle);
  chat_ = AppManager::managers().get<ChatManager>();
  if (chat_) chat_->joinGroup(finderChatGroup());
}

void GameTable::displaySection(Callback callback, Args params) {
  BaseSection::displaySection(std::move(callback), std::move(params));
  scene_->render();
  battleTopBar_->render();
  battleBottomBar_->doLayout();
  feedbackBar_->render();
  if (fullScreenBar_) fullScreenBar_->render();
  // The table's zoom, a frame later, keeps the hand and the hero cards clear of the bars.
  scene_->setCoveredEdges(battleTopBar_->height(), battleBottomBar_->height());
  contentTween_.slideIn(battleTopBar_, SectionSlides::Place::Top);
  contentTween_.slideIn(battleBottomBar_, SectionSlides::Place::Bottom);
  contentTween_.slideIn(feedbackBar_, SectionSlides::Place::Left);
  contentTween_.slideIn(fullScreenBar_, SectionSlides::Place::TopRight);
  contentTween_.whenDone(shared_from_this(), &BaseSection::sectionDisplayed);
}

void GameTable::sectionDisplayed() {
  BaseSection::sectionDisplayed();
  // If the base call led to destroy(), scene_ and the bars are already null and must not be used.
  if (destroyed()) return;
  scene_->ready();
  battleTopBar_->showTips();
  battleBottomBar_->showTips();
}

void GameTable::closeSection() {
  // The table's fade joins the same tween set as the bars, so sectionClosed() waits for it too.
  if (SectionSlides::animated()) contentTween_.run(scene_->fadeTable(true));
  contentTween_.slideOut(battleTopBar_, SectionSlides::Place::Top);
  contentTween_.slideOut(battleBottomBar_, SectionSlides::Place::Bottom);
  contentTween_.slideOut(feedbackBar_, SectionSlides::Place::Left);
  contentTween_.slideOut(fullScreenBar_, SectionSlides::Place::TopRight);
  SectionMusic::stop();
  contentTween_.whenDone(shared_from_this(), &BaseSection::sectionClosed);
}

void GameTable::destroy() {
  if (destroyed()) return;
  // Leaving the group needs chat_, so it comes before the reset.
  if (chat_) chat_->leaveGroup(finderChatGroup());
  chat_.reset();
  // The tweens go before the scene and the bars they move are disposed of.
  contentTween_.dispose();
  if (scene_) scene_->dispose();
  scene_.reset();
  for (const auto& bar : std::initializer_list<std::shared_ptr<Widget>>{battleTopBar_, battleBottomBar_,
                                                                        feedbackBar_, fullScreenBar_})
    if (bar) bar->dispose();
  battleTopBar_.reset();
  battleBottomBar_.reset();
  feedbackBar_.reset();
  fullScreenBar_.reset();
  BaseSection::destroy();
}

}  // namespace qv
