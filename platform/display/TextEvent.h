#pragma once

#include <string>

#include "platform/event/Event.h"

namespace qv {

// Text reaching an input field, and links clicked in HTML text.
class TextEvent : public Event {
 public:
  static constexpr EventType<TextEvent> kLink{"link"};  // bubbles; text: the link after "event:"
  static constexpr EventType<TextEvent> kTextInput{
      "textInput"};  // bubbles, cancelable; text about to be inserted

  TextEvent(std::string type, std::string text, bool bubbles = true, bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable), text_(std::move(text)) {}

  const std::string& text() const { return text_; }
  std::unique_ptr<Event> clone() const override {
    return std::make_unique<TextEvent>(type(), text_, bubbles(), cancelable());
  }
  std::string toString() const override { return describe("TextEvent", "text=\"" + text_ + "\""); }

 private:
  std::string text_;
};

}  // namespace qv
