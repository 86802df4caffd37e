#pragma once

#include <memory>
#include <string>

#include "platform/event/Event.h"

namespace qv {

class Control;

// What a form control raises on itself: CHANGE after the player changed its value (typing, a
// step, a toggle, a pick). Values set in code raise nothing.
class ControlEvent : public Event {
 public:
  static constexpr EventType<ControlEvent> CHANGE{"change"};

  ControlEvent(std::string type, std::shared_ptr<Control> control);

  const std::shared_ptr<Control>& control() const { return control_; }
  template <class T>
  std::shared_ptr<T> controlAs() const {
    return std::dynamic_pointer_cast<T>(control_);
  }

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

 private:
  std::shared_ptr<Control> control_;
};

}  // namespace qv
