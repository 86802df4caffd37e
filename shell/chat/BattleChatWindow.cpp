/*
 * Builds and runs the single battle chat window around a ChatApp that the caller passes in. open
 * puts the window in a static slot, configure lends the text view and input to the ChatApp and
 * prints the history and pending lines, and teardown takes both views back and empties the slot.
 * Private messages come through this window's own subscription, while the ChatApp prints group
 * lines itself. Hotkeys are suppressed from the end of configure until close.
 */
#include "shell/chat/BattleChatWindow.h"

#include "core/app/AppManager.h"
#include "game/manager/GameManager.h"
#include "shell/chat/ChatApp.h"
#include "shell/chat/ChatEvent.h"
#include "shell/chat/ChatManager.h"
#include "shell/chat/ChatMessage.h"
#include "shell/chat/ChatViews.h"
#include "ui/base/UiConfig.h"
#include "ui/base/ZOrder.h"
#include "ui/button/WindowButtonSmall.h"
#include "ui/component/Make.h"
#include "ui/content/HeaderPanel.h"
#include "ui/controls/ComboField.h"
#include "ui/controls/TypeField.h"
#include "ui/layout/ColumnLayout.h"
#include "ui/layout/RegionLayout.h"
#include "ui/panel/BorderPanel.h"
#include "ui/scroll/ScrollableLayout.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// This slot holds a strong reference, so the window lives until teardown empties it, whatever the
// caller does with the pointer from open.
std::shared_ptr<BattleChatWindow>& current() {
  static std::shared_ptr<BattleChatWindow> window;
  return window;
}
constexpr const char* kMuteLabel = "chat_window_mute_btn";
constexpr const char* kUnmuteLabel = "chat_window_unmute_btn";
}  // namespace

const std::shared_ptr<BattleChatWindow>& BattleChatWindow::instance() {
  return current();
}

// Returns a window only when this call made one; null means that a window already filled the slot
// or that no chatApp was given.
std::shared_ptr<BattleChatWindow> BattleChatWindow::open(const Config& config) {
  if (auto& window = current()) {
    if (window->isOpen()) window->close(Callback{});
    return nullptr;
  }
  if (!config.chatApp) return nullptr;
  current() = make<BattleChatWindow>(config);
  current()->doLayout();
  return current();
}

void BattleChatWindow::close() {
  // The copied pointer keeps the window alive through the call even if closing empties the slot.
  if (auto window = current()) window->close(Callback{});
}

void BattleChatWindow::configure(const Config& given) {
  Config config = given;
  config.zOrder = 0;
  chatApp_ = config.chatApp;
  // Both views must exist before buildContent, which places them in the layout.
  textView_ = ChatViews::textView(false);
  input_ = ChatViews::input(false);
  config.item = buildContent();
  LargeWindow::configure(config);
  takeWindowIndex(ZOrder::MODAL_WINDOW, 1);
  chatApp_->applyConfig({.scrollableLayout = textView_, .typeField = input_});
  // The picker is filled before the subscription starts, because setOptions sets the whole list
  // while later senders are added one at a time.
  fillPicker();
  if (auto chat = AppManager::managers().get<ChatManager>()) {
    std::weak_ptr<BattleChatWindow> self = selfAs<BattleChatWindow>();
    privateLines_ =
        chat->on(ChatEvent::ON_MESSAGE_RECEIVE, self, [](BattleChatWindow& window, ChatEvent& event) {
          if (event.message) window.received(*event.message);
        });
  }
  chatApp_->printHistory(kHistoryLines);
  // printHistory confirms nothing, so the pending lines go through received, where printMessage
  // confirms those with a positive id.
  syncMessages();
  suppressHotkeys(true);
}

std::shared_ptr<Component> BattleChatWindow::buildContent() {
  const double m = UiConfig::WINDOW_CONTENT_MARGIN;
  std::weak_ptr<BattleChatWindow> weak = selfAs<BattleChatWindow>();
  // Wraps a member function as a click handler. The weak pointer matters because the window owns
  // the buttons: a strong one would form a cycle and keep the window alive.
  auto act = [weak](void (BattleChatWindow::*action)()) {
    return [weak, action](const std::shared_ptr<Button>&) {
      if (auto self = weak.lock(); self && !self->destroyed()) ((*self).*action)();
    };
  };
  picker_ = ComboField::create();
  picker_->change([weak](ControlEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->choose();
  });
  auto send = WindowButtonSmall::create(
      {.label = "chat_window_send_btn", .click = [weak](const std::shared_ptr<Button>&) {
         if (auto self = weak.lock(); self && self->chatApp_) self->chatApp_->send();
       }});
  mute_ = WindowButtonSmall::create({.label = kMuteLabel, .click = act(&BattleChatWindow::toggleMute)});
  auto closeButton =
      WindowButtonSmall::create({.label = "message_close_button",
                                 .click = [](const std::shared_ptr<Button>&) { BattleChatWindow::close(); }});

  ColumnLayout::Config row;
  row.columnSpacing = m;
  // Columns pair with row.items by position: the picker, the input with no width set, then the
  // three buttons.
  row.columns = {{.width = Size(kPickerShare)},
                 {},
                 {.width = Size(kButtonWidth)},
                 {.width = Size(kButtonWidth)},
                 {.width = Size(kButtonWidth)}};
  row.items = {picker_, input_, send, mute_, closeButton};
  HeaderPanel::Config heading;
  heading.header = ClipUtil::languageText("challange_page_chat_btn");
  heading.padding = {0, 20, 0, 20};
  Region::Config north{.type = "north"};
  north.height = UiConfig::PAGE_REGION_HEADER_HEIGHT;
  north.item = HeaderPanel::create(heading);
  Region::Config south{.type = "south"};
  south.height = kInputHeight + 2 * m;
  south.padding = m;
  south.item = ColumnLayout::create(row);
  Region::Config center{.type = "center"};
  center.padding = {0, m, 0, m};
  center.item = textView_;
  RegionLayout::Config regions;
  regions.regions = {north, south, center};
  return RegionLayout::create(regions);
}

// offered_ records the names put in the picker, so that offer can skip a name already listed.
void BattleChatWindow::fillPicker() {
  Json options = Json::array();
  for (const auto& name : chatApp_->trackedUsers()) {
    options.push_back({{"value", name}, {"label", name}});
    offered_.insert(name);
  }
  picker_->setOptions(options);
  picker_->setValue(chatApp_->userName());
  labelMute();
}

void BattleChatWindow::syncMessages() {
  auto chat = AppManager::managers().get<ChatManager>();
  if (!chat) return;
  for (const auto& line : chat->getPendingMessages()) received(*line);
}

// Private lines print whoever is chosen; a new sender becomes a recipient.
void BattleChatWindow::received(const ChatMessage& message) {
  // The ChatApp can be bound to another view, so the line is printed only while it still shows
  // into this one. The sender is offered either way.
  if (chatApp_ && chatApp_->scrollableLayout() == textView_) chatApp_->printMessage(message);
  offer(message.from);
}

void BattleChatWindow::offer(const std::string& name) {
  if (name.empty() || offered_.contains(name)) return;
  offered_.insert(name);
  picker_->addOption({{"value", name}, {"label", name}});
}

// Switches the ChatApp to the picked name. Muting goes by the current conversation, so the mute
// button must be labelled again.
void BattleChatWindow::choose() {
  if (!chatApp_ || picker_->value().empty()) return;
  chatApp_->setUserName(picker_->value());
  labelMute();
}

void BattleChatWindow::toggleMute() {
  if (!chatApp_) return;
  chatApp_->isMuted() ? chatApp_->unmute() : chatApp_->mute();
  labelMute();
}

// The label names what a click will do, so a muted conversation shows the unmute text.
void BattleChatWindow::labelMute() {
  if (mute_ && chatApp_) mute_->setHeading(chatApp_->isMuted() ? kUnmuteLabel : kMuteLabel);
}

void BattleChatWindow::render() {
  LargeWindow::render();
  if (chatApp_) chatApp_->focus();
  // The ChatApp does not scroll a view that is not rendered yet, so the first scroll is made here,
  // with the same argument it uses.
  textView_->scrollTo(100);
}

// Leaves 8 on either side, 100 above and 80 below: a stage of 1000 by 700 gives a border of 984 by
// 520 at (8, 100).
void BattleChatWindow::adjustWindowSize() {
  setX(8);
  setY(100);
  border()->setSize(static_cast<int>(stageWidth() - 16), static_cast<int>(stageHeight() - 180));
}

// The instance close behind both the static close and the toggle in open. It drops the private
// lines and gives the hotkeys back before the base class starts closing, so nothing is printed
// into a closing window.
void BattleChatWindow::close(Callback onClose) {
  privateLines_ = {};
  suppressHotkeys(false);
  LargeWindow::close(std::move(onClose));
}

void BattleChatWindow::suppressHotkeys(bool suppress) {
  if (auto manager = AppManager::managers().get<GameManager>()) manager->switches.suppressHotkeys = suppress;
}

void BattleChatWindow::teardown() {
  // The slot is emptied only if it holds this window, so a late teardown cannot drop a newer one.
  if (current().get() == this) current().reset();
  privateLines_ = {};
  // The ChatApp may outlive the window, so it must let go of the lent views.
  if (chatApp_) chatApp_->clearConfig({ChatApp::Field::ScrollableLayout, ChatApp::Field::TypeField});
  chatApp_.reset();
  textView_.reset();
  input_.reset();
  picker_.reset();
  mute_.reset();
  LargeWindow::teardown();
}

}  // namespace qv
