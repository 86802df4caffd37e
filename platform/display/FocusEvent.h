#pragma once

#include <memory>
#include <string>

#include "platform/event/Event.h"

namespace qv {

class DisplayObject;

// Keyboard focus moving between objects; both bubble.
class FocusEvent : public Event {
 public:
  static constexpr EventType<FocusEvent> kFocusIn{"focusIn"};    // relatedObject: the one that lost it
  static constexpr EventType<FocusEvent> kFocusOut{"focusOut"};  // relatedObject: the one that gains it

  FocusEvent(std::string type, std::weak_ptr<DisplayObject> related)
      : Event(std::move(type), true, false), related_(std::move(related)) {}

  std::shared_ptr<DisplayObject> relatedObject() const { return related_.lock(); }
  std::unique_ptr<Event> clone() const override { return std::make_unique<FocusEvent>(type(), related_); }
  std::string toString() const override { return describe("FocusEvent"); }

 private:
  std::weak_ptr<DisplayObject> related_;
};

}  // namespace qv
