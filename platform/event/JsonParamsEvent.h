#pragma once

#include <memory>
#include <string>

#include "platform/event/Event.h"
#include "platform/value/Json.h"

namespace qv {

// The base of events that carry a plain parameter object: a copy keeps type, parameters and flags,
// and the text form names the class with its parameters. Derived names itself in kClassName.
template <class Derived>
class JsonParamsEvent : public Event {
 public:
  JsonParamsEvent(std::string type, Json params, bool bubbles, bool cancelable)
      : Event(std::move(type), bubbles, cancelable), params(std::move(params)) {}

  std::unique_ptr<Event> clone() const override {
    return std::make_unique<Derived>(type(), params, bubbles(), cancelable());
  }
  std::string toString() const override {
    return describe(Derived::kClassName,
                    "params=" + params.dump(-1, ' ', false, Json::error_handler_t::replace));
  }

  Json params;
};

}  // namespace qv
