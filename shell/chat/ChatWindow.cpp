/*
 * Joins a text view and an input line to a ChatApp and shows them on one skin for the player of a
 * tab. built() creates the two views first, because both the content frame and the ChatApp take
 * them. Afterwards the tab drives the window: minimising deactivates the tab, closing removes it,
 * and printed lines highlight it while it is inactive. The content and the input are separate
 * components, so sizing and rendering handle each of them.
 */
#include "shell/chat/ChatWindow.h"

#include "platform/display/DisplayObjectContainer.h"
#include "shell/chat/ChatApp.h"
#include "shell/chat/ChatEvent.h"
#include "shell/chat/ChatTab.h"
#include "shell/chat/ChatViews.h"
#include "shell/chat/ChatWindowButtons.h"
#include "ui/base/UiConfig.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"
#include "ui/controls/TypeField.h"
#include "ui/layout/ListLayout.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<ChatWindow> ChatWindow::create(const Config& config) {
  return make<ChatWindow>(config);
}

void ChatWindow::configure(const Config& given) {
  Config config = given;
  // The layer and margin replace whatever the caller passed; the other settings go through
  // unchanged.
  config.zOrder = ZOrder::TOOL_WINDOW;
  config.margin = InsetsSpec({0, 0, kBottomMargin, 0});
  // Held weakly, so the window does not keep its tab alive; uses of the tab therefore have to cope
  // with a null.
  tab_ = config.tab;
  Window::configure(config);
}

// Built once, when the tab is made; drawn on the tab's first activation.
void ChatWindow::built() {
  // A visual that is already set is kept. ownSkin() is virtual, so a subclass gets its own drawing
  // here without overriding built().
  if (!visual()) setVisual(UiSkins::instantiate(ownSkin()));
  Window::built();
  if (visual()) {
    setWidth(visual()->width());
    setHeight(visual()->height());
  }
  textView_ = ChatViews::textView(true);
  input_ = ChatViews::input(true);
  setItem(buildContent());
  chatApp_ = ChatApp::create({.userName = tabName(), .scrollableLayout = textView_, .typeField = input_});
  // The callbacks hold the window weakly, since the window itself owns the subscription and the
  // ChatApp; a strong reference would form a cycle that keeps it alive.
  std::weak_ptr<ChatWindow> weak = selfAs<ChatWindow>();
  printed_ = chatApp_->on(ChatEvent::ON_MESSAGE_PRINT, [weak](ChatEvent&) {
    auto self = weak.lock();
    if (!self || self->destroyed()) return;
    if (auto tab = self->tab(); tab && !tab->active()) tab->setHighlighted(true);
  });
  SkinParts::labelButton(visual(), "send", "chat_window_send_btn", "Send");
  keep(SkinParts::onClick(visual(), "send", [weak] {
    if (auto self = weak.lock(); self && self->chatApp_) self->chatApp_->send();
  }));
  label();
  // Comes last, when the views, the print subscription and the heading are in place.
  chatApp_->printHistory();
}

std::shared_ptr<Component> ChatWindow::buildContent() {
  std::weak_ptr<ChatWindow> weak = selfAs<ChatWindow>();
  auto closeButton = ChatWindowCloseButton::create({.click = [weak](const std::shared_ptr<Button>&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->onCloseButton();
  }});
  auto minimize = ChatWindowMinimizeButton::create({.click = [weak](const std::shared_ptr<Button>&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->onMinimize();
  }});
  auto row = ListLayout::create(
      {.marginInside = UiConfig::PAGE_REGION_BUTTONS_SPACING, .horizontal = true, .reverse = true});
  row->add(closeButton);
  row->add(minimize);
  // Uses textView_, so built() must have created it before calling this.
  return ChatViews::toolWindowContent(row, textView_);
}

void ChatWindow::label() {
  ChatViews::showNamed(visual(), "heading", "chat_window_header", tabName(), "Chat with ");
}

std::string ChatWindow::tabName() const {
  auto tab = tab_.lock();
  // An expired tab gives an empty name, which the heading then shows after its text.
  return tab ? tab->name() : std::string();
}

void ChatWindow::onMinimize() {
  // The window is not hidden directly; the request goes to the tab.
  if (auto tab = tab_.lock()) tab->deactivate();
}

void ChatWindow::onCloseButton() {
  closeChat();
}

void ChatWindow::closeChat() {
  // close() is skipped only for a window that is hidden and not open. The tab is removed in either
  // case, so a minimised conversation leaves the strip too.
  if (isOpen() || !hidden()) close();
  if (auto tab = tab_.lock()) tab->remove();
}

void ChatWindow::bringToStage() {
  Window::bringToStage();
  if (input_) input_->setFocus();
}

void ChatWindow::show() {
  Window::show();
  // A window that is already closed must not take the keyboard.
  if (input_ && !closed()) input_->setFocus();
}

void ChatWindow::doSize() {
  if (item())
    if (auto region = part("region")) item()->stretchOverRegion(region);
  if (input_) {
    // The input is not part of item(), so it gets its own area of the skin and its own doSize()
    // call.
    if (auto region = part("regionText")) input_->stretchOverRegion(region);
    input_->doSize();
  }
  Window::doSize();
}

void ChatWindow::render() {
  if (destroyed()) return;
  if (auto skin = std::dynamic_pointer_cast<DisplayObjectContainer>(visual())) {
    if (item()) item()->renderTo(skin);
    if (input_) input_->renderTo(skin);
  }
  Window::render();
  // Focus is given last, after the input has been rendered into the skin.
  if (input_) input_->setFocus();
}

void ChatWindow::teardown() {
  // Undone from the outside in: first the print handler is dropped, then the ChatApp that was
  // given both views is destroyed, and only then are the input and the text view let go.
  printed_ = {};
  if (chatApp_) chatApp_->destroy();
  chatApp_.reset();
  if (input_) input_->dispose();
  input_.reset();
  textView_.reset();
  SkinnedWindow<Window>::teardown();
}

}  // namespace qv
