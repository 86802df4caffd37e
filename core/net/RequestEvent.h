#pragma once

#include <memory>
#include <string>

#include "platform/event/Event.h"
#include "platform/value/Json.h"

namespace qv {

// The outcome of an HTTP request. `content` (the answer's text) and `data` (its decoded value)
// are copied from the parameters only when truthy there: an empty answer leaves `content` unset.
class RequestEvent : public Event {
 public:
  static constexpr const char* ON_SUCCESS = "onRequestSuccess";
  static constexpr const char* ON_FAIL = "onRequestFail";

  explicit RequestEvent(std::string type, Json params = Json::object(), bool bubbles = false,
                        bool cancelable = false);

  std::unique_ptr<Event> clone() const override {
    return std::make_unique<RequestEvent>(type(), params, bubbles(), cancelable());
  }
  std::string toString() const override {
    return describe("RequestEvent", "params=" + params.dump(-1, ' ', false, Json::error_handler_t::replace));
  }

  Json params;
  std::string content;
  Json data;
};

}  // namespace qv
