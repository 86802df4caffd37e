#pragma once

#include <memory>
#include <optional>

#include "platform/event/EventDispatcher.h"
#include "platform/native/PixelRect.h"

namespace qv {

class SoftKeyboardEvent : public Event {
 public:
  static constexpr EventType<SoftKeyboardEvent> ACTIVATE{"softKeyboardActivate"};
  static constexpr EventType<SoftKeyboardEvent> DEACTIVATE{"softKeyboardDeactivate"};
  using Event::Event;
  std::unique_ptr<Event> clone() const override { return std::make_unique<SoftKeyboardEvent>(type()); }
};

// The on-screen keyboard of a touch device: text fields ask for it, and the UI pans above the
// rectangle it covers. Raises SoftKeyboardEvent::ACTIVATE when it opens and DEACTIVATE when it closes.
class SoftKeyboard : public EventDispatcher {
 public:
  // The area the keyboard covers, in device pixels: a rectangle with top 0 while it is closed,
  // or nothing at all where the platform has no such keyboard.
  virtual std::optional<PixelRect> rect() const = 0;
  virtual void requestShow() = 0;
  virtual void requestHide() = 0;
};

// A desktop has no soft keyboard: no rectangle, and requests do nothing.
class DesktopSoftKeyboard final : public SoftKeyboard {
 public:
  std::optional<PixelRect> rect() const override { return std::nullopt; }
  void requestShow() override {}
  void requestHide() override {}
};

}  // namespace qv
