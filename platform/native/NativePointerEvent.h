#pragma once

#include <memory>

#include "platform/event/Event.h"

namespace qv {

// The one pointer of the native application (the mouse, or a touch acting as it), in device pixels.
class NativePointerEvent : public Event {
 public:
  static constexpr EventType<NativePointerEvent> POINTER_DOWN{"pointerDown"};
  static constexpr EventType<NativePointerEvent> POINTER_MOVE{"pointerMove"};
  static constexpr EventType<NativePointerEvent> POINTER_UP{"pointerUp"};

  NativePointerEvent(std::string type, double x, double y, bool pressed)
      : Event(std::move(type)), x_(x), y_(y), pressed_(pressed) {}
  double x() const { return x_; }
  double y() const { return y_; }
  bool pressed() const { return pressed_; }  // the button is held (after a down, before its up)
  std::unique_ptr<Event> clone() const override {
    return std::make_unique<NativePointerEvent>(type(), x_, y_, pressed_);
  }

 private:
  double x_;
  double y_;
  bool pressed_;
};

}  // namespace qv
