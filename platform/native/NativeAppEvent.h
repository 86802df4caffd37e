#pragma once

#include <memory>

#include "platform/event/Event.h"

namespace qv {

// The native application's own notices.
class NativeAppEvent : public Event {
 public:
  // The application came to the foreground, or went to the background (lost focus or minimised).
  static constexpr EventType<NativeAppEvent> ACTIVATE{"activate"};
  static constexpr EventType<NativeAppEvent> DEACTIVATE{"deactivate"};
  // The window is being closed by the user or the system; cancelable: unless prevented, the
  // application exits.
  static constexpr EventType<NativeAppEvent> QUIT_REQUESTED{"quitRequested"};

  explicit NativeAppEvent(std::string type, bool cancelable = false)
      : Event(std::move(type), false, cancelable) {}
  std::unique_ptr<Event> clone() const override {
    return std::make_unique<NativeAppEvent>(type(), cancelable());
  }
};

}  // namespace qv
