#pragma once

#include <string>

#include "core/events/GameEvent.h"
#include "core/router/ServiceRegistry.h"
#include "platform/value/Json.h"

namespace qv {

// The log-in service: sends the "auth" commands through the application's connection and takes
// the pushes about the account. It holds no state. The log-in frame is never logged: the password
// goes nowhere but the socket.
class Auth {
 public:
  static constexpr const char* FULL_NAME = "quarvyn.service.Auth";

  static void login(const std::string& name, const std::string& pass, const std::string& accessToken = "");
  static void logout();
  // The "register" command (a reserved word here): the fields with lang, referUrl, analyticId,
  // productId and platformCode set over them.
  static void registerUser(Json fields);
  static void transferAccount(const std::string& name, const std::string& pass);

  // Push handlers.
  static void receiveUserData(const Json& data);
  static void registrationFail(const Json& data);
  static void handleDbError(const Json& data);
  static void handleServerError(const Json& data);

  static ServiceHandlers handlers();

 private:
  // The log-out is the session's last message.
  enum class Last { No, OfSession };
  static void send(const std::string& command, const Json* data, Last last = Last::No);
  static Json accountFields();
  static void warnWithErrorText(const Json& data, EventType<GameEvent> eventType);
};

}  // namespace qv
