#pragma once

#include <memory>
#include <string>

#include "ui/panel/Panel.h"

namespace qv {

class ChatApp;
class ScrollableLayout;
class TypeField;

// The group chat panel pages embed: the group's lines in a scrolling view above an input row with
// a send button, bound to one chat group, printing the last loadHistoryLength lines (all for 0)
// when it is made.
class ChatPanel : public Panel {
 public:
  static constexpr double kInputHeight = 48;
  static constexpr double kSendWidth = 150;

  struct Config : Panel::Config {
    std::string chatGroupName;
    int loadHistoryLength = 0;
  };

  static std::shared_ptr<ChatPanel> create(const Config& config);

  const std::shared_ptr<ChatApp>& chatApp() const { return chatApp_; }
  const std::shared_ptr<ScrollableLayout>& textView() const { return textView_; }
  const std::shared_ptr<TypeField>& input() const { return input_; }

  void doSize() override;
  void render() override;

 protected:
  ChatPanel() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  std::shared_ptr<ScrollableLayout> textView_;
  std::shared_ptr<TypeField> input_;
  std::shared_ptr<ChatApp> chatApp_;
};

}  // namespace qv
