#pragma once

#include <memory>
#include <string>

#include "platform/event/Subscription.h"
#include "shell/common/SkinnedWindow.h"
#include "ui/window/Window.h"

namespace qv {

class ChatApp;
class ChatTab;
class Component;
class ScrollableLayout;
class TypeField;

// The small private chat window above its tab in the lobby's task strip: the conversation with the
// tab's player, an input and send, minimise and close. A line printed while the tab is inactive
// makes the tab blink. Closing removes the tab; the conversation stays in the chat model.
class ChatWindow : public SkinnedWindow<Window> {
 public:
  static constexpr const char* kSkin = "ChatWindow";
  static constexpr const char* kParts[] = {"heading", "region", "regionText", "send"};
  static constexpr double kBottomMargin = 12;

  struct Config : Window::Config {
    std::shared_ptr<ChatTab> tab;
  };

  static std::shared_ptr<ChatWindow> create(const Config& config);

  const std::shared_ptr<ChatApp>& chatApp() const { return chatApp_; }
  std::shared_ptr<ChatTab> tab() const { return tab_.lock(); }
  const std::shared_ptr<TypeField>& input() const { return input_; }
  const std::shared_ptr<ScrollableLayout>& textView() const { return textView_; }

  // Each activation of the tab.
  virtual void onRestore() {}
  virtual void onMinimize();
  virtual void onCloseButton();
  // Closes the window unless it is hidden, then takes the tab out of the strip.
  void closeChat();
  void bringToStage() override;
  // Shown again (its tab activated): the keyboard goes to the input.
  void show() override;
  void doSize() override;
  void render() override;

 protected:
  ChatWindow() = default;
  void configure(const Config& config);
  void built() override;
  void teardown() override;
  // The skin the window is drawn on; a subclass names its own.
  virtual const char* ownSkin() const { return kSkin; }
  virtual void label();
  std::string tabName() const;

 private:
  std::shared_ptr<Component> buildContent();

  std::weak_ptr<ChatTab> tab_;
  std::shared_ptr<ScrollableLayout> textView_;
  std::shared_ptr<TypeField> input_;
  std::shared_ptr<ChatApp> chatApp_;
  Subscription printed_;
};

}  // namespace qv
