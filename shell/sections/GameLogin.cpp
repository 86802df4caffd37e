/*
 * The constructor creates the bars, displaySection renders them and slides them in, and
 * closeSection slides them out again; the end of each slide moves the section on to
 * sectionDisplayed or sectionClosed. All slides share contentTween_, so one whenDone waits for the
 * whole set. The full-screen and bottom bars depend on switches and may be null throughout.
 */
#include "shell/sections/GameLogin.h"

#include "core/app/AppManager.h"
#include "platform/display/DisplayObjectContainer.h"
#include "shell/bars/FeedbackBar.h"
#include "shell/bars/FullScreenBar.h"
#include "shell/bars/StartUpBackdrop.h"
#include "shell/login/AppLoginBottomBar.h"
#include "shell/login/LanguageTopBar.h"
#include "shell/login/SocialBar.h"
#include "ui/base/UiContext.h"

namespace qv {

namespace {
// The login and registration forms are used with the keyboard's tab order.
void setTabOrder(bool on) {
  if (auto layer = UiContext::current().uiLayer()) layer->setTabChildren(on);
}
}  // namespace

GameLogin::GameLogin(const Config& config) : BaseSection(config) {
  setDefaultPage(kDefaultPage);
  // A background that is already set is kept; otherwise the start-up one is used.
  if (!background) background = StartUpBackdrop::takeOrCreate();
  feedbackBar_ = FeedbackBar::create({.position = "50%"});
  languageBar_ = LanguageTopBar::create();
  socialBar_ = SocialBar::create({.position = "50%"});
  const auto& switches = AppManager::switches();
  if (switches.fullScreenAvailable) fullScreenBar_ = FullScreenBar::create();
  if (switches.allowChangeServer) bottomBar_ = AppLoginBottomBar::create();
}

void GameLogin::displaySection(Callback callback, Args params) {
  BaseSection::displaySection(std::move(callback), std::move(params));
  // Switched on only while the section is shown; closeSection switches it off again, as the layer
  // is shared with other sections.
  setTabOrder(true);
  feedbackBar_->render();
  languageBar_->doLayout();
  socialBar_->doLayout();
  if (fullScreenBar_) fullScreenBar_->render();
  if (bottomBar_) bottomBar_->render();
  contentTween_.slideIn(feedbackBar_, SectionSlides::Place::Left);
  contentTween_.slideIn(languageBar_, SectionSlides::Place::Top);
  contentTween_.slideIn(fullScreenBar_, SectionSlides::Place::TopRight);
  contentTween_.slideIn(bottomBar_, SectionSlides::Place::Bottom);
  contentTween_.whenDone(shared_from_this(), &BaseSection::sectionDisplayed);
}

void GameLogin::sectionDisplayed() {
  BaseSection::sectionDisplayed();
  // The base call may lead to the section being destroyed, and destroy resets the bars used below.
  if (destroyed()) return;
  feedbackBar_->showTips();
  if (bottomBar_) bottomBar_->showTips();
}

void GameLogin::closeSection() {
  setTabOrder(false);
  // Taking the pointer out of the member means destroy finds it empty and does not close the bar a
  // second time.
  if (auto social = std::exchange(socialBar_, nullptr)) social->close();
  contentTween_.slideOut(feedbackBar_, SectionSlides::Place::Left);
  contentTween_.slideOut(languageBar_, SectionSlides::Place::Top);
  contentTween_.slideOut(fullScreenBar_, SectionSlides::Place::TopRight);
  // The stage height as target puts the bar's top edge just below the visible area.
  if (bottomBar_) contentTween_.slideOutToY(bottomBar_, UiContext::current().stageHeight());
  contentTween_.whenDone(shared_from_this(), &BaseSection::sectionClosed);
}

void GameLogin::destroy() {
  if (destroyed()) return;
  // The slides go first, so none is still moving a bar while it is disposed.
  contentTween_.dispose();
  for (const auto& bar :
       std::initializer_list<std::shared_ptr<Widget>>{feedbackBar_, languageBar_, fullScreenBar_, bottomBar_})
    if (bar) bar->dispose();
  feedbackBar_.reset();
  languageBar_.reset();
  fullScreenBar_.reset();
  bottomBar_.reset();
  // A social bar not closed yet closes itself; it leaves on its own.
  if (auto social = std::exchange(socialBar_, nullptr)) social->close();
  BaseSection::destroy();
}

}  // namespace qv
