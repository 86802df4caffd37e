#pragma once

#include <memory>
#include <string>

#include "platform/event/JsonParamsEvent.h"
#include "platform/value/Json.h"

namespace qv {

// What happens to the link and the session, raised on the connection itself.
class ConnectionEvent : public JsonParamsEvent<ConnectionEvent> {
 public:
  static constexpr const char* kClassName = "ConnectionEvent";
  static constexpr EventType<ConnectionEvent> ON_CONNECT{"onConnectionConnect"};
  static constexpr EventType<ConnectionEvent> ON_DISCONNECT{"onConnectionDisconnect"};
  static constexpr EventType<ConnectionEvent> ON_ERROR{"onConnectionError"};
  static constexpr EventType<ConnectionEvent> ON_TIMEOUT{"onConnectionTimeout"};
  static constexpr EventType<ConnectionEvent> ON_SERVER_UNREACHABLE{"onServerUnreachable"};
  static constexpr EventType<ConnectionEvent> ON_SESSION_OPENED{"onSessionOpened"};
  static constexpr EventType<ConnectionEvent> ON_SESSION_CLOSED{"onSessionClossed"};
  static constexpr EventType<ConnectionEvent> ON_SESSION_RENEWED{"onSessionRenewed"};
  static constexpr EventType<ConnectionEvent> ON_SESSION_DENIED{"onSessionDenied"};
  static constexpr EventType<ConnectionEvent> ON_RPC_RESPONSE{"onRpcResponse"};
  static constexpr EventType<ConnectionEvent> ON_CONTENT_VERSION{"onContentVersion"};
  // A remote call's frame can no longer reach the server (a new session dropped it, or it was a
  // plain message on a link that went down): params `rpcId`; the call fails instead of waiting.
  static constexpr EventType<ConnectionEvent> ON_RPC_LOST{"onRpcLost"};

  explicit ConnectionEvent(std::string type, Json params = Json::object(), bool bubbles = false,
                           bool cancelable = false)
      : JsonParamsEvent(std::move(type), std::move(params), bubbles, cancelable) {}
};

}  // namespace qv
