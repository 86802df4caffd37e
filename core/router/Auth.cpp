/*
 * Sends the account commands to the server and answers its account pushes. Outgoing calls gather
 * their fields and meet in send, which wraps them in an "auth" message. Incoming pushes arrive
 * through the table from handlers; the failure ones show a warning first and then raise an event
 * on the current application host.
 */
#include "core/router/Auth.h"

#include "core/events/GameEvent.h"
#include "core/net/Connection.h"
#include "core/net/ServerLink.h"
#include "core/net/UiHooks.h"
#include "core/router/AppHost.h"

namespace qv {

namespace {

// Gives empty text for a non-object or an absent key, so the push handlers can read fields without
// checking the data's shape.
std::string textField(const Json& data, const char* key) {
  if (!data.is_object()) return {};
  auto it = data.find(key);
  return it == data.end() ? std::string() : toPlainText(*it);
}

void raiseOnApplication(EventType<GameEvent> type) {
  GameEvent event(type, Params{});
  AppHost::current()->events().dispatchEvent(event);
}

}  // namespace

void Auth::send(const std::string& command, const Json* data, Last last) {
  auto connection = ServerLink::connection();
  // Without a connection the command is dropped, not queued.
  if (!connection) return;
  Json body = {{"type", "auth"}, {"command", command}};
  // A null pointer leaves "data" out of the message altogether, as logout does.
  if (data) body["data"] = *data;
  if (last == Last::OfSession)
    connection->sayLastOfSession(body);
  else
    connection->say(body);
}

Json Auth::accountFields() {
  auto host = AppHost::current();
  auto connection = ServerLink::connection();
  return {{"lang", host->languageCode()},
          {"analyticId", connection ? connection->analyticId() : 0},
          {"productId", host->productId()},
          {"platformCode", host->platformCode()}};
}

void Auth::login(const std::string& name, const std::string& pass, const std::string& accessToken) {
  Json data = accountFields();
  data["name"] = name;
  data["pass"] = pass;
  data["accessToken"] = accessToken;
  send("login", &data);
}

void Auth::logout() {
  send("logout", nullptr, Last::OfSession);
}

void Auth::registerUser(Json fields) {
  // The assignments by key below need an object, so any other value is replaced by an empty one.
  if (!fields.is_object()) fields = Json::object();
  auto connection = ServerLink::connection();
  // The items view refers into its object, which must outlive the loop.
  const Json account = accountFields();
  // Copied after the caller's fields, so a "lang" passed in is overwritten by the host's language
  // code.
  for (auto& [key, value] : account.items()) fields[key] = value;
  fields["referUrl"] = connection ? connection->referUrl() : std::string();
  send("register", &fields);
}

void Auth::transferAccount(const std::string& name, const std::string& pass) {
  Json data = accountFields();
  data["name"] = name;
  data["pass"] = pass;
  send("transferAccountAndLogin", &data);
}

void Auth::receiveUserData(const Json& data) {
  AppHost::current()->setUserData(data);
}

void Auth::registrationFail(const Json& data) {
  std::string code = textField(data, "code");
  // The first entry of errors stands in for a missing code: {"errors": ["E1", "E2"]} looks up the
  // text of "E1". If no text is found, the server's own message is shown.
  if (code.empty() && data.is_object()) {
    const Json& errors = data.value("errors", Json());
    if (errors.is_array() && !errors.empty()) code = toPlainText(errors[0]);
  }
  std::string text = AppHost::text(code);
  UiHooks::warn(text.empty() ? textField(data, "message") : text);
  raiseOnApplication(GameEvent::ON_FAILED_REGISTRATION);
}

// Shared by the two error pushes, which differ only in the event raised after the warning.
void Auth::warnWithErrorText(const Json& data, EventType<GameEvent> eventType) {
  // The message is the list of format arguments; a plain text message gives none.
  Json message = data.is_object() ? data.value("message", Json()) : Json();
  UiHooks::warn(AppHost::text(textField(data, "code"), 0, message.is_array() ? message : Json()));
  raiseOnApplication(eventType);
}

void Auth::handleDbError(const Json& data) {
  warnWithErrorText(data, GameEvent::ON_DATABASE_ERROR);
}

void Auth::handleServerError(const Json& data) {
  warnWithErrorText(data, GameEvent::ON_SERVER_ERROR);
}

// The keys are matched exactly against the handler name in a push, so renaming one cuts off the
// pushes sent under the old name.
ServiceHandlers Auth::handlers() {
  return {{"receiveUserData", &Auth::receiveUserData},
          {"registrationFail", &Auth::registrationFail},
          {"handleDbError", &Auth::handleDbError},
          {"handleServerError", &Auth::handleServerError}};
}

}  // namespace qv
