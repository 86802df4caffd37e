/*
 * The section's life runs from the constructor, which creates the bars, starts the music and joins
 * the chat groups, through displaySection and closeSection, which slide the bars in and out, to
 * destroy, which undoes the rest. The top and bottom bars can also be hidden and shown in between.
 * Both uses share the same two animations: the bars are cached as bitmaps while they move, and a
 * callback at the end of the bottom bar's tween finishes the job.
 */
#include "shell/sections/GamePage.h"

#include "core/app/AppManager.h"
#include "core/section/PageNames.h"
#include "game/tutorial/TutorialManager.h"
#include "platform/display/DisplayObject.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "shell/bars/FeedbackBar.h"
#include "shell/bars/FullScreenBar.h"
#include "shell/bars/StartUpBackdrop.h"
#include "shell/bars/VerisonBar.h"
#include "shell/chat/ChatManager.h"
#include "shell/lobby/BottomBar.h"
#include "shell/lobby/TopBar.h"
#include "shell/sections/SectionMusic.h"
#include "ui/base/UiContext.h"

namespace qv {

namespace {

// The lobby's pages above one opened straight (after a battle, or from another section): the home
// page above everything, and the play page above the play hub's modes.
std::vector<BaseSection::HistoryEntry> pagesAbove(const std::string& page) {
  using namespace PageNames;
  // The home and welcome pages stand at the top and get no history. A mode such as kQuickGamePage
  // gets home, then play; other pages get home alone.
  if (page.empty() || page == kHomePage || page == kWelcomePage) return {};
  std::vector<BaseSection::HistoryEntry> above = {{kHomePage, {}}};
  for (const char* mode : {kQuickGamePage, kSinglePlayPage, kChallengeGamePage, kChooseCampaign,
                           kCampaignPage, kSlayTheBeastPage, kTournamentPage, kTournamentGamePage})
    if (page == mode) above.push_back({kPlayPage, {}});
  return above;
}

}  // namespace

GamePage::GamePage(const Config& config) : BaseSection(config) {
  setHistoryBelow(pagesAbove(config.openPage));
  if (!background) background = StartUpBackdrop::takeOrCreate();
  feedbackBar_ = FeedbackBar::create({.position = "97%"});
  topBar_ = TopBar::create();
  bottomBar_ = BottomBar::create();
  if (AppManager::switches().fullScreenAvailable) fullScreenBar_ = FullScreenBar::create();
  versionBar_ = VerisonBar::create();
  versionBar_->alignBottom();
  // Placed relative to the feedback bar, which therefore has to be created first.
  versionBar_->onRightOf(feedbackBar_);
  SectionMusic::play(SectionMusic::kMenu);
  chat_ = AppManager::managers().get<ChatManager>();
  if (chat_) {
    chat_->joinGroup(ChatManager::LOBBY);
    chat_->joinGroup(ChatManager::TOURNAMENT);
  }
}

void GamePage::displaySection(Callback callback, Args params) {
  BaseSection::displaySection(std::move(callback), std::move(params));
  topBar_->render();
  bottomBar_->doLayout();
  feedbackBar_->render();
  versionBar_->render();
  if (fullScreenBar_) fullScreenBar_->render();
  animateShowMainBars();
  contentTween_.slideIn(feedbackBar_, SectionSlides::Place::Left);
  contentTween_.slideIn(versionBar_, SectionSlides::Place::Bottom);
  contentTween_.slideIn(fullScreenBar_, SectionSlides::Place::TopRight);
  contentTween_.whenDone(shared_from_this(), &BaseSection::sectionDisplayed);
}

void GamePage::sectionDisplayed() {
  // Checked before the first use of a bar, since destroy resets them, and again below because the
  // base call may itself destroy the section.
  if (destroyed()) return;
  bottomBar_->syncMessages();
  BaseSection::sectionDisplayed();
  // A newly registered player gets no tips here, though the section still counts as displayed.
  if (destroyed() || AppManager::switches().isNewRegistration) return;
  if (auto tips = AppManager::managers().get<TutorialManager>()) tips->tip("welcome");
  feedbackBar_->showTips();
  topBar_->showTips();
  bottomBar_->showTips();
}

void GamePage::setMainBarsCached(bool cached) {
  // Bitmap caching spares redrawing the bars' contents on each frame of a slide; it is switched
  // off afterwards so that changing contents are not cached anew each time.
  for (const auto& bar : std::initializer_list<std::shared_ptr<Widget>>{topBar_, bottomBar_})
    if (bar && bar->visual()) bar->visual()->setCacheAsBitmap(cached);
}

void GamePage::animateShowMainBars() {
  // Without animation the bars are left where they stand, and no caching is begun that a callback
  // would have to end.
  if (!SectionSlides::animated()) return;
  setMainBarsCached(true);
  contentTween_.slideIn(topBar_, SectionSlides::Place::Top);
  // The bottom bar rises from below the stage over half a second; its end ends the caching.
  const double stageHeight = UiContext::current().stageHeight();
  auto y = TweenProperty::accessor(std::static_pointer_cast<Component>(bottomBar_), "y", &Component::y,
                                   &Component::setY);
  std::weak_ptr<BaseSection> weak = weak_from_this();
  // With a stage height of 600 and a bar 80 high resting at 520, y runs from 680 to 520. The
  // resting place is read from the bar now, so it must be in position before this call.
  contentTween_.group()->to({y.fromTo(stageHeight + bottomBar_->height(), bottomBar_->y())},
                            {.duration = kBarSeconds, .ease = Ease::sineIn, .onComplete = [weak] {
                               // The tween may outlast the section, so the callback holds it
                               // weakly and checks it before use.
                               auto self = std::static_pointer_cast<GamePage>(weak.lock());
                               if (self && !self->destroyed()) self->setMainBarsCached(false);
                             }});
}

// Undoes mainBarsHidden first, as hidden bars would slide in unseen. The bars are then put in
// their places, which the animation takes as its goal.
void GamePage::showMainBars() {
  for (const auto& bar : std::initializer_list<std::shared_ptr<Widget>>{topBar_, bottomBar_})
    if (bar->visual()) bar->visual()->setVisible(true);
  topBar_->alignTop();
  bottomBar_->clearPositionCalls();
  bottomBar_->onTopOf();
  animateShowMainBars();
}

double GamePage::topBarBottom() const {
  // Bars slid away stand above the stage.
  return topBar_ ? std::max(0.0, topBar_->y() + topBar_->height()) : 0;
}

void GamePage::hideMainBars() {
  topBar_->clearPositionCalls();
  bottomBar_->clearPositionCalls();
  // Starts the bottom bar at the stage's lower edge, so it leaves the view at once and only the
  // rest of the way is tweened.
  bottomBar_->setY(UiContext::current().stageHeight());
  animateHideMainBars();
}

void GamePage::animateHideMainBars() {
  const double stageHeight = UiContext::current().stageHeight();
  // Without animation the bars jump to the same end positions, and the final step runs directly
  // instead of from the tween's callback.
  if (!SectionSlides::animated()) {
    topBar_->setY(-topBar_->height());
    bottomBar_->setY(stageHeight + bottomBar_->height());
    mainBarsHidden();
    return;
  }
  setMainBarsCached(true);
  contentTween_.slideOut(topBar_, SectionSlides::Place::Top);
  auto y = TweenProperty::accessor(std::static_pointer_cast<Component>(bottomBar_), "y", &Component::y,
                                   &Component::setY);
  std::weak_ptr<BaseSection> weak = weak_from_this();
  // Goes one bar height beyond the stage's edge, the same place the entrance starts from: 600 + 80
  // = 680.
  contentTween_.group()->to({y.to(stageHeight + bottomBar_->height())},
                            {.duration = kBarSeconds, .ease = Ease::sineIn, .onComplete = [weak] {
                               auto self = std::static_pointer_cast<GamePage>(weak.lock());
                               if (self && !self->destroyed()) self->mainBarsHidden();
                             }});
}

// The common end of both ways of hiding. Bars hidden here stay invisible until showMainBars.
void GamePage::mainBarsHidden() {
  setMainBarsCached(false);
  for (const auto& bar : std::initializer_list<std::shared_ptr<Widget>>{topBar_, bottomBar_})
    if (bar->visual()) bar->visual()->setVisible(false);
}

void GamePage::closeSection() {
  animateHideMainBars();
  contentTween_.slideOut(feedbackBar_, SectionSlides::Place::Left);
  contentTween_.slideOut(fullScreenBar_, SectionSlides::Place::TopRight);
  contentTween_.slideOut(versionBar_, SectionSlides::Place::Bottom);
  // The music ends as the bars start to move, not once they have gone.
  SectionMusic::stop();
  // Waits for the slides started above; the section counts as closed only when they are done.
  contentTween_.whenDone(shared_from_this(), &BaseSection::sectionClosed);
}

void GamePage::destroy() {
  // Makes a second call harmless: the chat groups are left once and the bars disposed once.
  if (destroyed()) return;
  if (chat_) {
    chat_->leaveGroup(ChatManager::LOBBY);
    chat_->leaveGroup(ChatManager::TOURNAMENT);
  }
  chat_.reset();
  // Ends the slides before the bars they move are disposed.
  contentTween_.dispose();
  for (const auto& bar : std::initializer_list<std::shared_ptr<Widget>>{topBar_, bottomBar_, feedbackBar_,
                                                                        fullScreenBar_, versionBar_})
    if (bar) bar->dispose();
  topBar_.reset();
  bottomBar_.reset();
  feedbackBar_.reset();
  fullScreenBar_.reset();
  versionBar_.reset();
  BaseSection::destroy();
}

}  // namespace qv
