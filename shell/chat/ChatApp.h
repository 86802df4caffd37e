#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/event/EventDispatcher.h"
#include "platform/event/Subscription.h"
#include "platform/loop/TimerHandle.h"

namespace qv {

class ChatManager;
class ChatMessage;
class ScrollableLayout;
class StorageManager;
class TextPanel;
class TypeField;

// Binds one conversation of the chat model (a player's name or a chat group's) to a text view and
// an input: sends what is typed, prints lines as plain text, prints the merged recent history of
// every name met, and keeps a mute list of conversation names, stored when it has a storage name.
// It raises ChatEvent::ON_MESSAGE_PRINT on itself after each printed line.
class ChatApp : public EventDispatcher, public std::enable_shared_from_this<ChatApp> {
 public:
  static constexpr const char* BATTLE_CHAT = "battleChat";
  static constexpr const char* kMutedListKey = "chatApp-mutedList-";
  // The most lines a view shows; older ones leave it as new ones come.
  static constexpr std::size_t kMostLines = 50;
  // Lines printed within a frame's time are laid out together, once.
  static constexpr double kShowDelayMs = 16;

  // Each field is taken only when given.
  struct Config {
    std::string userName;
    std::shared_ptr<ScrollableLayout> scrollableLayout;  // its item is the TextPanel printed into
    std::shared_ptr<TypeField> typeField;
    std::string configStorage;  // the storage name of the mute list
  };
  enum class Field { ScrollableLayout, TypeField };

  static std::shared_ptr<ChatApp> create(const Config& config);
  ~ChatApp() override;

  void applyConfig(const Config& config);
  void clearConfig(const std::vector<Field>& fields);

  const std::string& userName() const { return userName_; }
  // Tracks the name, then makes it the conversation.
  void setUserName(const std::string& name);
  const std::vector<std::string>& trackedUsers() const { return trackedUsers_; }
  void trackUser(const std::string& name);

  // Sends the input's text (nothing when empty) and empties the input.
  void send();
  void sendMessage(const std::string& text);
  void printMessage(const ChatMessage& message);
  // The last count lines (all for 0) of every tracked name, merged by time, of which the view
  // keeps the newest kMostLines; nothing is raised or confirmed.
  void printHistory(std::size_t count = 0);
  void focus();

  bool isMuted() const;
  void mute();
  void unmute();
  const std::vector<std::string>& mutedList() const { return mutedList_; }

  const std::shared_ptr<ScrollableLayout>& scrollableLayout() const { return scrollableLayout_; }
  const std::shared_ptr<TypeField>& typeField() const { return typeField_; }
  void destroy();

 protected:
  ChatApp() = default;

 private:
  void bindInput();
  void loadMutedList();
  void storeMutedList();
  std::shared_ptr<TextPanel> textPanel() const;
  void print(const std::string& text);
  // Lays out what was printed since the last time: a flood of lines costs one text layout a
  // frame, not one a line.
  void showPrinted();
  void followView();

  std::shared_ptr<ChatManager> chatManager_;
  std::string printed_;
  TimerHandle showTimer_;
  std::string userName_;
  std::vector<std::string> trackedUsers_;
  std::shared_ptr<ScrollableLayout> scrollableLayout_;
  std::shared_ptr<TypeField> typeField_;
  std::string configStorage_;
  std::vector<std::string> mutedList_;
  Subscription groupLines_;
  bool destroyed_ = false;
};

}  // namespace qv
