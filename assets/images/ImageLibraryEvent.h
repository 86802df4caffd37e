#pragma once

#include <memory>
#include <string>

#include "platform/event/Event.h"
#include "platform/value/Params.h"

namespace qv {

// The image library's notice that a batch found nothing to request while no run was under way.
class ImageLibraryEvent : public Event {
 public:
  static constexpr EventType<ImageLibraryEvent> ON_NOTHING_TO_LOAD{"onNothingToLoad"};

  explicit ImageLibraryEvent(std::string type, Params params = {}, bool bubbles = false,
                             bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable), params(std::move(params)) {}

  std::unique_ptr<Event> clone() const override {
    return std::make_unique<ImageLibraryEvent>(type(), params, bubbles(), cancelable());
  }
  std::string toString() const override {
    return describe("ImageLibraryEvent", "params=" + params.toJson().dump());
  }

  Params params;
};

}  // namespace qv
