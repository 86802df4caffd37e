#pragma once

#include <cstdint>
#include <memory>

#include "platform/event/Event.h"

namespace qv {

// A key press or release of the native application. Cancelable: a listener that prevents the
// default keeps the key from anything the platform would otherwise do with it.
class NativeKeyEvent : public Event {
 public:
  static constexpr EventType<NativeKeyEvent> KEY_DOWN{"keyDown"};
  static constexpr EventType<NativeKeyEvent> KEY_UP{"keyUp"};

  struct Key {
    int keyCode = 0;          // KeyMap's code
    std::int32_t sdlKey = 0;  // SDL's key symbol, for keys KeyMap does not name
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool back = false;    // the back key or its desktop alias
    bool repeat = false;  // raised again while the key is held
  };

  NativeKeyEvent(std::string type, Key key) : Event(std::move(type), false, true), key_(key) {}
  const Key& key() const { return key_; }
  int keyCode() const { return key_.keyCode; }
  bool isBack() const { return key_.back; }
  std::unique_ptr<Event> clone() const override { return std::make_unique<NativeKeyEvent>(type(), key_); }

 private:
  Key key_;
};

}  // namespace qv
