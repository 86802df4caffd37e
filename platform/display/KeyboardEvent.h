#pragma once

#include <cstdint>
#include <string>

#include "platform/event/Event.h"

namespace qv {

// Key codes of KeyboardEvent::keyCode (the native layer maps its keys to these).
namespace KeyCode {
constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kLineFeed = 10;
constexpr int kEnter = 13;
constexpr int kShift = 16;
constexpr int kControl = 17;
constexpr int kAlt = 18;
constexpr int kEscape = 27;
constexpr int kSpace = 32;
constexpr int kPageUp = 33;
constexpr int kPageDown = 34;
constexpr int kEnd = 35;
constexpr int kHome = 36;
constexpr int kLeft = 37;
constexpr int kUp = 38;
constexpr int kRight = 39;
constexpr int kDown = 40;
constexpr int kDelete = 46;
constexpr int kA = 65;  // letters: kA + n; digits: 48..57
constexpr int kF1 = 112;
constexpr int kBack = 16777238;  // the phone's back key
constexpr int kMenu = 16777234;
}  // namespace KeyCode

struct KeyModifiers {
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
};

// Key presses and releases, dispatched to the object with the keyboard focus (or the stage).
// Cancelable: preventing the default stops the focused text field's editing and the tab move.
class KeyboardEvent : public Event {
 public:
  static constexpr EventType<KeyboardEvent> kKeyDown{"keyDown"};
  static constexpr EventType<KeyboardEvent> kKeyUp{"keyUp"};

  KeyboardEvent(std::string type, int keyCode, std::uint32_t charCode = 0, KeyModifiers modifiers = {})
      : Event(std::move(type), true, true), keyCode_(keyCode), charCode_(charCode), modifiers_(modifiers) {}

  int keyCode() const { return keyCode_; }
  std::uint32_t charCode() const { return charCode_; }
  bool ctrlKey() const { return modifiers_.ctrl; }
  bool shiftKey() const { return modifiers_.shift; }
  bool altKey() const { return modifiers_.alt; }
  const KeyModifiers& modifiers() const { return modifiers_; }

  std::unique_ptr<Event> clone() const override {
    return std::make_unique<KeyboardEvent>(type(), keyCode_, charCode_, modifiers_);
  }
  std::string toString() const override {
    return describe("KeyboardEvent", "keyCode=" + std::to_string(keyCode_));
  }

 private:
  int keyCode_;
  std::uint32_t charCode_;
  KeyModifiers modifiers_;
};

}  // namespace qv
