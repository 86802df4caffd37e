/*
 * Joins a tab in the task strip to the chat window it owns. The skin and label are set up in
 * configure, and the click handler and window follow in built. Activating raises the tab and shows
 * the window above it, and deactivating reverses both; the base class is called last in each, so
 * the guards read the state from before the change.
 */
#include "shell/chat/ChatTab.h"

#include <algorithm>

#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/TweenGroup.h"
#include "platform/tween/TweenProperty.h"
#include "shell/chat/ChallengeChatWindow.h"
#include "shell/chat/ChatWindow.h"
#include "ui/base/UiContext.h"
#include "ui/component/Make.h"
#include "ui/effects/ComponentBlink.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {

std::shared_ptr<ChatTab> ChatTab::create(const Config& config) {
  return make<ChatTab>(config);
}

void ChatTab::configure(const Config& given) {
  Config config = given;
  skin_ = UiSkins::clip(kSkin);
  setGraphic(skin_);
  // The blink is only a default. setHighlighted starts and stops effect 0, so the first effect of
  // a given list takes that role.
  if (config.effects.empty()) config.effects = {ComponentBlink::create()};
  BottomBarTask::configure(config);
  name_ = config.name;
  userId_ = config.userId;
  challenge_ = config.challenge;
  if (skin_) {
    skin_->setName(config.taskId);  // scripts find the tab by it
    skin_->gotoAndStop(1);
    setWidth(skin_->width());
    setHeight(skin_->height());
    if (auto icon = SkinParts::find<MovieClip>(skin_, "icon")) icon->gotoAndStop(challenge_ ? 2 : 1);
  }
  setTabLabel(name_);
  // The resting height, from which both slides are reckoned, so repeated opening and closing does
  // not make the tab drift. Resting at 100, it rises to 93 and returns to 100.
  defaultY_ = y();
}

void ChatTab::built() {
  BottomBarTask::built();
  // The handler is stored in the tab's own `face_`, so it holds the tab weakly to avoid a cycle.
  std::weak_ptr<ChatTab> weak = selfAs<ChatTab>();
  face_ = SkinParts::onClick(skin_, "button", [weak] {
    if (auto self = weak.lock(); self && !self->destroyed()) self->toggleActive();
  });
  auto tab = selfAs<ChatTab>();
  if (challenge_) {
    ChallengeChatWindow::Config config;
    config.tab = tab;
    config.userId = userId_;
    chatWindow_ = ChallengeChatWindow::create(config);
  } else {
    ChatWindow::Config config;
    config.tab = tab;
    chatWindow_ = ChatWindow::create(config);
  }
}

std::string ChatTab::tabLabel() const {
  auto field = SkinParts::find<TextField>(skin_, "user");
  return field ? field->text() : std::string();
}

void ChatTab::setTabLabel(const std::string& text) {
  if (auto field = SkinParts::find<TextField>(skin_, "user")) field->setText(text);
}

void ChatTab::activate() {
  if (!active() && chatWindow_) {
    slideTo(defaultY_ - kRaise);
    positionChatWindow();
    // The first opening lays the window out; later ones only show it again.
    if (windowDrawn_) {
      chatWindow_->show();
    } else {
      windowDrawn_ = true;
      chatWindow_->doLayout();
    }
    setHighlighted(false);
    chatWindow_->onRestore();
  }
  BottomBarTask::activate();
}

void ChatTab::deactivate() {
  if (active()) {
    slideTo(defaultY_);
    if (chatWindow_) chatWindow_->hide();
  }
  BottomBarTask::deactivate();
}

void ChatTab::slideTo(double target) {
  if (!UiContext::current().allowUIAnimations()) {
    setY(target);
    return;
  }
  auto y = TweenProperty::accessor(std::static_pointer_cast<Component>(selfAs<ChatTab>()), "y", &Component::y,
                                   &Component::setY);
  tween()->to({y.fromTo(this->y(), target)}, {.duration = kSlideSeconds});
}

void ChatTab::close(Closed closed) {
  // The local copy keeps the window alive through its own close(), even if chatWindow_ is reset
  // meanwhile.
  if (auto window = chatWindow_; window && !window->closed()) window->close();
  BottomBarTask::close(std::move(closed));
}

// Right edge on the tab's right edge, never past the stage's left edge; 12 units above the tab.
void ChatTab::positionChatWindow() {
  if (!chatWindow_) return;
  // A tab at x 50, 120 wide, with a window 300 wide gives -130, which is raised to 0.
  chatWindow_->setX(std::max(0.0, globalX() + width() - chatWindow_->width()));
  chatWindow_->setY(globalY() - chatWindow_->height() - ChatWindow::kBottomMargin);
}

void ChatTab::setHighlighted(bool highlighted) {
  BottomBarTask::setHighlighted(highlighted);
  highlighted ? startEffect(0) : stopEffect(0);
}

void ChatTab::doSize() {
  // A minimised window is not moved here, since activate positions it before showing it.
  if (active()) positionChatWindow();
  BottomBarTask::doSize();
}

void ChatTab::teardown() {
  // The click subscription is dropped before the skin it was made on.
  face_ = {};
  chatWindow_.reset();
  skin_.reset();
  BottomBarTask::teardown();
}

}  // namespace qv
