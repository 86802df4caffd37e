/*
 * Carries a store's outcome to listeners as one event class under three type names, with the
 * payload held both in the params and, for a delivery, in a field of its own.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/event/JsonParamsEvent.h"
#include "platform/value/Json.h"

namespace qv {

class StoreEvent : public JsonParamsEvent<StoreEvent> {
 public:
  static constexpr const char* kClassName = "StoreEvent";
  static constexpr EventType<StoreEvent> ON_LOAD{"onLoad"};
  static constexpr EventType<StoreEvent> ON_DATA_RECEIVE{"onDataReceive"};
  static constexpr EventType<StoreEvent> ON_DATA_ERROR{"onDataError"};

  // params: {"data": ...} for a delivery, {"errors": ...} for a failure, empty for a load.
  explicit StoreEvent(std::string type, Json params = Json::object(), bool bubbles = false,
                      bool cancelable = false)
      : JsonParamsEvent(std::move(type), std::move(params), bubbles, cancelable) {
    // Reads the member, not the constructor's argument of the same name, which has already been
    // moved from. Without a "data" key the field keeps its default value.
    if (this->params.is_object() && this->params.contains("data")) data = this->params["data"];
  }

  Json data;
};

}  // namespace qv
