/*
 * Runs one conversation at a time between the ChatManager and a text view and input lent to it.
 * Typed text goes to the manager, and the line it returns is printed; group lines come by
 * subscription when their group equals userName_. Printing adds to a buffer that a short timer
 * moves into the panel. Private lines are not subscribed to here, so the view's holder must pass
 * them to printMessage.
 */
#include "shell/chat/ChatApp.h"

#include <algorithm>

#include "core/app/AppManager.h"
#include "core/storage/StorageManager.h"
#include "platform/loop/Loop.h"
#include "platform/text/TextField.h"
#include "shell/chat/ChatEvent.h"
#include "shell/chat/ChatManager.h"
#include "shell/chat/ChatMessage.h"
#include "ui/content/TextPanel.h"
#include "ui/controls/TypeField.h"
#include "ui/scroll/ScrollableLayout.h"

namespace qv {

// The order matters: bindInput needs the shared pointer to exist for weak_from_this, and
// loadMutedList needs the storage name that applyConfig sets.
std::shared_ptr<ChatApp> ChatApp::create(const Config& config) {
  std::shared_ptr<ChatApp> app(new ChatApp());
  app->chatManager_ = AppManager::managers().get<ChatManager>();
  app->applyConfig(config);
  if (app->chatManager_) {
    std::weak_ptr<ChatApp> weak = app;
    app->groupLines_ = app->chatManager_->on(ChatEvent::ON_GROUP_MESSAGE_RECEIVE, [weak](ChatEvent& event) {
      auto self = weak.lock();
      if (self && event.message && event.message->group == self->userName_)
        self->printMessage(*event.message);
    });
  }
  app->loadMutedList();
  return app;
}

ChatApp::~ChatApp() = default;

void ChatApp::applyConfig(const Config& config) {
  if (!config.userName.empty()) setUserName(config.userName);
  if (config.scrollableLayout) scrollableLayout_ = config.scrollableLayout;
  if (config.typeField) {
    typeField_ = config.typeField;
    bindInput();
  }
  if (!config.configStorage.empty()) configStorage_ = config.configStorage;
}

void ChatApp::clearConfig(const std::vector<Field>& fields) {
  for (Field field : fields) {
    if (field == Field::ScrollableLayout) scrollableLayout_.reset();
    if (field == Field::TypeField) typeField_.reset();
  }
}

void ChatApp::bindInput() {
  std::weak_ptr<ChatApp> weak = weak_from_this();
  // Held weakly because the field keeps this handler; a strong pointer to itself would never let
  // it go.
  std::weak_ptr<TypeField> field = typeField_;
  typeField_->onenter([weak, field](KeyboardEvent&) {
    // Only the input the controller is bound to now sends.
    auto self = weak.lock();
    if (self && !self->destroyed_ && self->typeField_ == field.lock()) self->send();
  });
}

void ChatApp::setUserName(const std::string& name) {
  trackUser(name);
  userName_ = name;
}

void ChatApp::trackUser(const std::string& name) {
  if (name.empty() || std::ranges::find(trackedUsers_, name) != trackedUsers_.end()) return;
  trackedUsers_.push_back(name);
}

void ChatApp::send() {
  if (!typeField_) return;
  std::string text = typeField_->value();
  if (text.empty()) return;
  sendMessage(text);
  // Checked again because printing raises an event, and a listener may have cleared the field.
  if (typeField_) typeField_->setValue("");
}

void ChatApp::sendMessage(const std::string& text) {
  if (!chatManager_) return;
  auto line = chatManager_->sendMessage(userName_, text);
  if (line) printMessage(*line);
}

// Without a text panel the sender is still tracked, but the line is neither printed nor confirmed
// as displayed.
void ChatApp::printMessage(const ChatMessage& message) {
  trackUser(message.from);
  if (!textPanel()) return;
  print(message.formatedContent());
  ChatEvent printed(ChatEvent::ON_MESSAGE_PRINT);
  dispatchEvent(printed);
  if (message.id > 0 && chatManager_) chatManager_->confirmDisplay(message.id);
}

void ChatApp::printHistory(std::size_t count) {
  if (!textPanel() || !chatManager_) return;
  std::vector<ChatManager::Line> lines;
  for (const auto& name : trackedUsers_)
    if (auto history = chatManager_->getHistory(name, count))
      lines.insert(lines.end(), history->begin(), history->end());
  // The names' histories are joined one after another, so they need sorting; the stable sort keeps
  // that order for lines with equal sort fields.
  std::ranges::stable_sort(lines, {}, [](const ChatManager::Line& line) { return line->sortField(); });
  std::string text;
  for (const auto& line : lines) text += line->formatedContent();
  print(text);
}

// Plain text only: another player's markup shows as typed.
void ChatApp::print(const std::string& text) {
  if (!textPanel()) return;
  printed_ += text;
  // A timer already set will take this text along. It is not restarted, so a steady stream of
  // lines cannot keep putting off the display.
  if (showTimer_) return;
  showTimer_ = Loop::main().after(kShowDelayMs, [this] { showPrinted(); });
}

void ChatApp::showPrinted() {
  // Clears the handle, so that the next print sets a new timer.
  showTimer_.cancel();
  auto panel = textPanel();
  if (destroyed_ || !panel || printed_.empty()) return;
  std::string shown = panel->text() + printed_;
  printed_.clear();
  // The newest kMostLines lines stay: count back from the end, so a long text is never walked.
  std::size_t cut = 0, seen = 0;
  for (std::size_t at = shown.size(); at > 0;) {
    at = shown.rfind('\n', at - 1);
    if (at == std::string::npos) break;
    if (++seen > kMostLines) {
      cut = at + 1;
      break;
    }
  }
  panel->setText(shown.substr(cut));
  followView();
}

void ChatApp::followView() {
  if (!scrollableLayout_ || !scrollableLayout_->rendered() || scrollableLayout_->cleaned()) return;
  // The panel takes its new size first, so that the update and the scroll work with the text just
  // set.
  if (auto panel = textPanel()) panel->doSize();
  scrollableLayout_->update(nullptr);
  scrollableLayout_->scrollTo(100);
}

// Null when no view is lent or its item is not a TextPanel; the callers then skip their output.
std::shared_ptr<TextPanel> ChatApp::textPanel() const {
  return scrollableLayout_ ? std::dynamic_pointer_cast<TextPanel>(scrollableLayout_->item()) : nullptr;
}

void ChatApp::focus() {
  if (typeField_) typeField_->setFocus();
}

// Looks up the current conversation, so the answer can change with setUserName.
bool ChatApp::isMuted() const {
  return std::ranges::find(mutedList_, userName_) != mutedList_.end();
}

void ChatApp::mute() {
  if (isMuted()) return;
  mutedList_.push_back(userName_);
  storeMutedList();
}

void ChatApp::unmute() {
  auto found = std::ranges::find(mutedList_, userName_);
  if (found == mutedList_.end()) return;
  mutedList_.erase(found);
  storeMutedList();
}

void ChatApp::loadMutedList() {
  mutedList_.clear();
  if (configStorage_.empty()) return;
  auto storage = AppManager::managers().get<StorageManager>();
  if (!storage) return;
  // For the storage name "battleChat" the key is "chatApp-mutedList-battleChat".
  const std::string key = kMutedListKey + configStorage_;
  auto stored = storage->getVar(key);
  if (stored && stored->is_array()) {
    for (const auto& name : *stored)
      if (name.is_string()) mutedList_.push_back(name.get<std::string>());
  } else {
    // A missing or non-array value is replaced with an empty list.
    storage->setVar(key, Json::array());
  }
}

void ChatApp::storeMutedList() {
  if (configStorage_.empty()) return;
  if (auto storage = AppManager::managers().get<StorageManager>())
    storage->setVar(kMutedListKey + configStorage_, Json(mutedList_));
}

// Ends all activity for good: the flag stops the Enter handler and showPrinted, and the timer must
// be cancelled because its callback holds a plain this. The conversation and tracked names stay
// readable.
void ChatApp::destroy() {
  destroyed_ = true;
  groupLines_ = {};
  showTimer_.cancel();
  printed_.clear();
  chatManager_.reset();
  scrollableLayout_.reset();
  typeField_.reset();
  mutedList_.clear();
}

}  // namespace qv
