/*
 * Extends the chat window with accept, decline and profile buttons and a countdown that cancels
 * the challenge when it runs out. Hiding, minimizing or opening the profile starts the countdown,
 * and onRestore resets it together with the tab's label. Accepting, declining and running out each
 * tell the ChatManager and then close the chat.
 */
#include "shell/chat/ChallengeChatWindow.h"

#include "core/app/AppManager.h"
#include "core/section/SectionManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/Timer.h"
#include "shell/chat/ChatManager.h"
#include "shell/chat/ChatTab.h"
#include "shell/chat/ChatViews.h"
#include "ui/component/Make.h"

namespace qv {

std::shared_ptr<ChallengeChatWindow> ChallengeChatWindow::create(const Config& config) {
  return make<ChallengeChatWindow>(config);
}

ChallengeChatWindow::~ChallengeChatWindow() = default;

void ChallengeChatWindow::configure(const Config& config) {
  ChatWindow::configure(config);
  userId_ = config.userId;
  // built uses this timer without a null check, so it must exist by then.
  countdown_ = std::make_unique<Timer>(kTickMs, CLOSE_SECONDS);
}

void ChallengeChatWindow::built() {
  ChatWindow::built();
  std::weak_ptr<ChallengeChatWindow> weak = selfAs<ChallengeChatWindow>();
  ticks_ = countdown_->on(TimerEvent::TIMER, [weak](TimerEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->tick();
  });
  SkinParts::labelButton(visual(), "accept", "chat_window_challange_accept_btn", "Accept");
  SkinParts::labelButton(visual(), "decline", "chat_window_challange_decline_btn", "Decline");
  SkinParts::labelButton(visual(), "profile", "contact_list_profile_btn", "Profile");
  bindClick("accept", &ChallengeChatWindow::accept);
  bindClick("decline", &ChallengeChatWindow::decline);
  // The profile button plays no click of its own.
  if (auto profile = part("profile"))
    keep(profile->on(MouseEvent::kClick, [weak](MouseEvent&) {
      if (auto self = weak.lock(); self && !self->destroyed()) self->openProfile();
    }));
}

void ChallengeChatWindow::label() {
  ChatViews::showNamed(visual(), "heading", "chat_window_challange_header", tabName(), "Challenge from ");
}

bool ChallengeChatWindow::countingDown() const {
  return countdown_ && countdown_->running();
}

// Several paths can ask for the same countdown, such as a minimize that also hides; the running
// check lets the first one stand.
void ChallengeChatWindow::startCountdown() {
  if (countdown_ && !countdown_->running()) countdown_->start();
}

// The first tick labels the tab "(29)" plus its name. The thirtieth shows "(0)", and the timer's
// count then reaches CLOSE_SECONDS, which cancels the challenge.
void ChallengeChatWindow::tick() {
  --remainSeconds_;
  if (auto tab = this->tab()) tab->setTabLabel("(" + std::to_string(remainSeconds_) + ")" + tab->name());
  if (countdown_->currentCount() < CLOSE_SECONDS) return;
  if (auto chat = AppManager::managers().get<ChatManager>()) chat->userCancelChallenge(userId_);
  closeChat();
}

void ChallengeChatWindow::hide() {
  ChatWindow::hide();
  startCountdown();
}

void ChallengeChatWindow::onRestore() {
  if (countdown_) countdown_->reset();
  // tick lowers this number but tests the timer's own count, so both must be reset together.
  remainSeconds_ = CLOSE_SECONDS;
  if (auto tab = this->tab()) tab->setTabLabel(tab->name());
}

void ChallengeChatWindow::onMinimize() {
  startCountdown();
  ChatWindow::onMinimize();
}

void ChallengeChatWindow::onCloseButton() {
  decline();  // the close button has played its click
}

void ChallengeChatWindow::accept() {
  if (auto chat = AppManager::managers().get<ChatManager>()) chat->userAcceptChallenge(userId_);
  // tabName() is read for the page's parameters before closeChat runs.
  SectionManager::moveToPage(
      kChallengePage, Params{{"opponentUserId", userId_}, {"opponentUserName", tabName()}, {"accept", true}});
  closeChat();
}

void ChallengeChatWindow::decline() {
  if (auto chat = AppManager::managers().get<ChatManager>()) chat->userCancelChallenge(userId_);
  closeChat();
}

// Leaves the challenge open while the profile is viewed. The countdown runs meanwhile, so the
// challenge lapses unless the tab is restored in time.
void ChallengeChatWindow::openProfile() {
  SectionManager::moveToPage(kProfilePage, Params{{"userId", userId_}});
  startCountdown();
  if (auto tab = this->tab()) tab->deactivate();
}

void ChallengeChatWindow::teardown() {
  // Ticks are cut off before the base class is torn down, since tick uses the tab.
  ticks_ = {};
  if (countdown_) countdown_->stop();
  ChatWindow::teardown();
}

}  // namespace qv
