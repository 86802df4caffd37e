/*
 * Carries the control that raised the event and shares its ownership; a clone keeps the type and
 * the same control.
 */
#include "ui/controls/ControlEvent.h"

namespace qv {

ControlEvent::ControlEvent(std::string type, std::shared_ptr<Control> control)
    : Event(std::move(type)), control_(std::move(control)) {}

std::unique_ptr<Event> ControlEvent::clone() const {
  return std::make_unique<ControlEvent>(type(), control_);
}

std::string ControlEvent::toString() const {
  return describe("ControlEvent");
}

}  // namespace qv
