#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qv {

class QuestionWindow;

// A question a bar asks (leave the game, log out) in the toolkit's question window: asked again
// only once the open one has been answered, so the back key pressed twice does not stack two.
class ShellQuestion {
 public:
  // A text by its language key, with the fixed English used before any language is loaded.
  struct Text {
    const char* key;
    const char* fallback;
  };
  struct Answer {
    Text label;
    std::function<void()> run;  // none: the answer only closes the question
  };

  void ask(Text message, Answer first, Answer second, Text header = kConfirmHeader);
  std::shared_ptr<QuestionWindow> open() const;

  static constexpr Text kCancel = {"message_cancel_button", "Cancel"};
  static constexpr Text kConfirmHeader = {"message_header_confirm", "Please confirm"};
  static constexpr Text kNone = {"", ""};

 private:
  std::weak_ptr<QuestionWindow> open_;
};

}  // namespace qv
