#pragma once

#include <memory>
#include <string>

#include "platform/event/Event.h"

namespace qv {

// Text typed into the native application, in UTF-8, after the keyboard layout and any input method.
class NativeTextEvent : public Event {
 public:
  static constexpr EventType<NativeTextEvent> TEXT_INPUT{"textInput"};

  NativeTextEvent(std::string type, std::string text) : Event(std::move(type)), text_(std::move(text)) {}
  const std::string& text() const { return text_; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<NativeTextEvent>(type(), text_); }

 private:
  std::string text_;
};

}  // namespace qv
