#include "platform/display/MouseEvent.h"

#include <cstring>

namespace qv {

bool MouseEvent::typeBubbles(const std::string& type) {
  return type != kRollOver && type != kRollOut;
}

std::unique_ptr<Event> MouseEvent::clone() const {
  return std::make_unique<MouseEvent>(type(), bubbles(), fields_, cancelable());
}

std::string MouseEvent::toString() const {
  return describe("MouseEvent",
                  "stageX=" + std::to_string(fields_.stageX) + " stageY=" + std::to_string(fields_.stageY));
}

}  // namespace qv
