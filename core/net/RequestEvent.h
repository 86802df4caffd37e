#pragma once

#include <memory>
#include <string>

#include "platform/event/JsonParamsEvent.h"
#include "platform/value/Json.h"

namespace qv {

// The outcome of an HTTP request. `content` (the answer's text) and `data` (its decoded value)
// are copied from the parameters only when truthy there: an empty answer leaves `content` unset.
class RequestEvent : public JsonParamsEvent<RequestEvent> {
 public:
  static constexpr const char* kClassName = "RequestEvent";
  static constexpr EventType<RequestEvent> ON_SUCCESS{"onRequestSuccess"};
  static constexpr EventType<RequestEvent> ON_FAIL{"onRequestFail"};

  explicit RequestEvent(std::string type, Json params = Json::object(), bool bubbles = false,
                        bool cancelable = false);

  std::string content;
  Json data;
};

}  // namespace qv
