#pragma once

#include <glm/glm.hpp>

#include "platform/event/Event.h"

namespace qv {

// A pointer event on a scene node: where the pointer is in the view (pixels, top-left origin)
// and the point of the node under it in scene coordinates (for "mouseOut3d", the last point hit).
class Pointer3DEvent : public Event {
 public:
  static constexpr const char* MOUSE_DOWN = "mouseDown3d";
  static constexpr const char* MOUSE_UP = "mouseUp3d";
  static constexpr const char* CLICK = "click3d";
  static constexpr const char* MOUSE_OVER = "mouseOver3d";
  static constexpr const char* MOUSE_OUT = "mouseOut3d";

  Pointer3DEvent(std::string type, glm::vec2 viewPosition, glm::vec3 scenePosition)
      : Event(std::move(type)), viewPosition_(viewPosition), scenePosition_(scenePosition) {}
  std::unique_ptr<Event> clone() const override { return std::make_unique<Pointer3DEvent>(*this); }

  glm::vec2 viewPosition() const { return viewPosition_; }
  glm::vec3 scenePosition() const { return scenePosition_; }

 private:
  glm::vec2 viewPosition_;
  glm::vec3 scenePosition_;
};

}  // namespace qv
