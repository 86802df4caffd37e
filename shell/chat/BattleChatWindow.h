#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/event/Subscription.h"
#include "ui/window/LargeWindow.h"

namespace qv {

class Button;
class ChatApp;
class ChatMessage;
class ComboField;
class ScrollableLayout;
class TypeField;

// The battle's chat window over the table: the battle's conversation with every private line,
// an input, the recipient picker (the battle's group or opponent and every player met in the
// battle), send, mute and close. It lends its views to the battle's conversation controller,
// which the battle bar owns, and keeps the battle's shortcuts off while it is open. One at a time.
class BattleChatWindow : public LargeWindow {
 public:
  static constexpr std::size_t kHistoryLines = 50;
  static constexpr double kButtonWidth = 80;
  static constexpr double kPickerShare = 0.2;
  static constexpr double kInputHeight = 48;

  struct Config : LargeWindow::Config {
    std::shared_ptr<ChatApp> chatApp;  // required
  };

  // Closes a window that has finished opening, ignores one fading in or out, else makes one.
  static std::shared_ptr<BattleChatWindow> open(const Config& config);
  static void close();
  static const std::shared_ptr<BattleChatWindow>& instance();

  void close(Callback onClose) override;
  void render() override;
  // Prints the lines the chat model still holds for a view.
  void syncMessages();

  const std::shared_ptr<ComboField>& picker() const { return picker_; }
  const std::shared_ptr<Button>& muteButton() const { return mute_; }
  const std::shared_ptr<ScrollableLayout>& textView() const { return textView_; }
  const std::shared_ptr<TypeField>& input() const { return input_; }

 protected:
  BattleChatWindow() = default;
  void configure(const Config& config);
  void adjustWindowSize() override;
  void teardown() override;

 private:
  std::shared_ptr<Component> buildContent();
  void fillPicker();
  void received(const ChatMessage& message);
  void offer(const std::string& name);
  void choose();
  void toggleMute();
  void labelMute();
  static void suppressHotkeys(bool suppress);

  std::shared_ptr<ChatApp> chatApp_;
  std::shared_ptr<ScrollableLayout> textView_;
  std::shared_ptr<TypeField> input_;
  std::shared_ptr<ComboField> picker_;
  std::shared_ptr<Button> mute_;
  std::set<std::string> offered_;
  Subscription privateLines_;
};

}  // namespace qv
