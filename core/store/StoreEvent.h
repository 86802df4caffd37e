#pragma once

#include <memory>
#include <string>

#include "platform/event/Event.h"
#include "platform/value/Json.h"

namespace qv {

class StoreEvent : public Event {
 public:
  static constexpr const char* ON_LOAD = "onLoad";
  static constexpr const char* ON_DATA_RECEIVE = "onDataReceive";
  static constexpr const char* ON_DATA_ERROR = "onDataError";

  // params: {"data": ...} for a delivery, {"errors": ...} for a failure, empty for a load.
  explicit StoreEvent(std::string type, Json params = Json::object(), bool bubbles = false, bool cancelable = false)
      : Event(std::move(type), bubbles, cancelable), params(std::move(params)) {
    if (this->params.is_object() && this->params.contains("data")) data = this->params["data"];
  }

  std::unique_ptr<Event> clone() const override {
    return std::make_unique<StoreEvent>(type(), params, bubbles(), cancelable());
  }
  std::string toString() const override { return describe("StoreEvent", "params=" + params.dump()); }

  Json params;
  Json data;
};

}  // namespace qv
