#pragma once

#include <memory>
#include <string>

#include "platform/event/EventType.h"

namespace qv {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

// The base of every event: a type text, the propagation flags and the dispatch state.
// target and currentTarget are valid while the event is being dispatched.
class Event {
 public:
  explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
      : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;
  virtual ~Event() = default;

  const std::string& type() const { return type_; }
  bool bubbles() const { return bubbles_; }
  bool cancelable() const { return cancelable_; }
  EventPhase eventPhase() const { return phase_; }
  EventDispatcher* target() const { return target_; }
  EventDispatcher* currentTarget() const { return currentTarget_; }

  void stopPropagation() { propagationStopped_ = true; }
  void stopImmediatePropagation() { propagationStopped_ = immediateStopped_ = true; }
  void preventDefault() {
    if (cancelable_) defaultPrevented_ = true;
  }
  bool isDefaultPrevented() const { return defaultPrevented_; }
  bool propagationStopped() const { return propagationStopped_; }
  bool immediatePropagationStopped() const { return immediateStopped_; }

  // A fresh copy for dispatching again: same type and data, dispatch state cleared.
  virtual std::unique_ptr<Event> clone() const;
  virtual std::string toString() const;

  // Set by dispatchers while an event travels.
  void beginDispatch(EventDispatcher* target);
  void setCurrent(EventDispatcher* current, EventPhase phase) {
    currentTarget_ = current;
    phase_ = phase;
  }

 protected:
  // "[Name type=... bubbles=... cancelable=... eventPhase=...]" with extra fields appended.
  std::string describe(const std::string& className, const std::string& extra = {}) const;
  void clearDispatchState();

 private:
  std::string type_;
  bool bubbles_ = false;
  bool cancelable_ = false;
  EventPhase phase_ = EventPhase::None;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  bool propagationStopped_ = false;
  bool immediateStopped_ = false;
  bool defaultPrevented_ = false;
};

}  // namespace qv
