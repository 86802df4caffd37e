/*
 * Turns a push body into a class name and a handler name, then calls the matching registry entry.
 * A message may be one body or an array of them, handled in order; array entries that are not
 * objects are skipped.
 */
#include "core/router/Router.h"

#include "core/util/StringUtil.h"
#include "platform/log/FailureBoundary.h"

namespace qv {

namespace {
// A value that is not a string counts as absent, so a numeric action falls through to type and
// command.
std::string textOf(const Json& body, const char* key) {
  auto it = body.find(key);
  return it != body.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

void Router::route(const Json& message) {
  if (message.is_array()) {
    for (const auto& entry : message)
      if (entry.is_object()) routeOne(entry);
  } else if (message.is_object()) {
    routeOne(message);
  }
}

// Type "auth" with command "receiveUserData" is joined to "auth:receiveUserData" and split into
// class "quarvyn.service.Auth" and handler "receiveUserData". Dots before the last one stay in the
// package part, and only the class name gets its first letter raised.
std::pair<std::string, std::string> Router::target(const Json& body) {
  std::string name = textOf(body, "action");
  if (name.empty()) {
    std::string type = textOf(body, "type");
    if (type.empty()) return {};
    name = type + ":" + textOf(body, "command");
  }
  std::size_t colon = name.find(':');
  if (colon == std::string::npos) return {};
  std::string path = name.substr(0, colon);
  // A second colon ends the handler name: "auth:login:x" gives "login".
  std::size_t handlerEnd = name.find(':', colon + 1);
  std::string handler =
      name.substr(colon + 1, handlerEnd == std::string::npos ? std::string::npos : handlerEnd - colon - 1);
  std::size_t lastDot = path.rfind('.');
  std::string subPackage = lastDot == std::string::npos ? std::string() : path.substr(0, lastDot + 1);
  std::string className = StringUtil::ucFirst(lastDot == std::string::npos ? path : path.substr(lastDot + 1));
  return {kServicePackage + subPackage + className, handler};
}

void Router::routeOne(const Json& body) const {
  // Named copies, not a structured binding: lambdas below capture them.
  const auto named = target(body);
  const std::string& fullName = named.first;
  const std::string& handlerName = named.second;
  if (fullName.empty() || !registry_) return;
  const ServiceHandler* handler = registry_->find(fullName, handlerName);
  if (!handler) return;
  // A push without data still runs its handler, which then receives a null value.
  auto data = body.find("data");
  // A handler that throws (a bad record, say) is reported and the next push still runs.
  FailureBoundary::run([&] { return "push " + fullName + "." + handlerName; },
                       [&] { (*handler)(data != body.end() ? *data : Json()); });
}

}  // namespace qv
