#pragma once

#include <memory>
#include <string>

#include "platform/event/JsonParamsEvent.h"
#include "platform/value/Json.h"

namespace qv {

// The outcome of a remote call or a batch. `data`, `success`, `errors` and `flags` are copied
// from the parameters only when truthy there: a result of 0 leaves `data` unset while `params`
// still holds it.
class RpcEvent : public JsonParamsEvent<RpcEvent> {
 public:
  static constexpr const char* kClassName = "RpcEvent";
  static constexpr EventType<RpcEvent> ON_SUCCESS{"onRpcSuccess"};
  static constexpr EventType<RpcEvent> ON_FAIL{"onRpcFail"};
  static constexpr EventType<RpcEvent> ON_COMPLETE{"onRpcComplete"};
  static constexpr EventType<RpcEvent> ON_ERROR{"onRpcError"};
  static constexpr EventType<RpcEvent> ON_DROP{"onRpcDrop"};

  explicit RpcEvent(std::string type, Json params = Json::object(), bool bubbles = false,
                    bool cancelable = false);

  Json data;
  bool success = false;
  Json errors;
  Json flags;
};

}  // namespace qv
