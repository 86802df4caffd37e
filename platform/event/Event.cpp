/*
 * Implements the event's dispatch state and its text form; dispatchers reset the stop flags at the
 * start, and clones start with all state cleared.
 */
#include "platform/event/Event.h"

namespace qv {

std::unique_ptr<Event> Event::clone() const {
  auto copy = std::make_unique<Event>(*this);
  copy->clearDispatchState();
  return copy;
}

std::string Event::toString() const {
  return describe("Event");
}

void Event::beginDispatch(EventDispatcher* target) {
  target_ = target;
  // A prevented default is kept when the same event is dispatched again; only a clone starts
  // without it.
  propagationStopped_ = immediateStopped_ = false;
}

std::string Event::describe(const std::string& className, const std::string& extra) const {
  std::string text = "[" + className;
  // Extra fields come right after the name: [TextEvent text="hi" type="textInput" bubbles=true
  // cancelable=true eventPhase=0].
  if (!extra.empty()) text += " " + extra;
  text += " type=\"" + type_ + "\" bubbles=" + (bubbles_ ? "true" : "false") +
          " cancelable=" + (cancelable_ ? "true" : "false") +
          " eventPhase=" + std::to_string(static_cast<int>(phase_)) + "]";
  return text;
}

void Event::clearDispatchState() {
  phase_ = EventPhase::None;
  target_ = currentTarget_ = nullptr;
  propagationStopped_ = immediateStopped_ = defaultPrevented_ = false;
}

}  // namespace qv
