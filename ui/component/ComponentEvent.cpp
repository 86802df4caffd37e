/*
 * Builds a component notice from a type and parameters, and copies or describes it.
 */
#include "ui/component/ComponentEvent.h"

namespace qv {

ComponentEvent::ComponentEvent(std::string type, Params parameters, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), params(std::move(parameters)) {
  // Reads the member, since the argument was moved from above.
  component = params.getObject<Component>("component");
}

// The copy looks component up in params again.
std::unique_ptr<Event> ComponentEvent::clone() const {
  return std::make_unique<ComponentEvent>(type(), params, bubbles(), cancelable());
}

std::string ComponentEvent::toString() const {
  return describe("ComponentEvent", "params=" + params.toJson().dump());
}

}  // namespace qv
