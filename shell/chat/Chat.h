#pragma once

#include <functional>
#include <string>

#include "core/build/Controllers.h"
#include "core/router/ServiceRegistry.h"
#include "platform/value/Json.h"

namespace qv {

// The chat service: its commands go out as {type "chat", command, data} through `say` (by
// default the application's connection); its push handlers hand the pushed data to the
// application's chat model.
class Chat {
 public:
  static constexpr const char* FULL_NAME = Controllers::kChat;
  using Say = std::function<void(const Json& body)>;

  static void send(const std::string& to, const std::string& message, const Say& say = {});
  static void confirmReceive(int id, const Say& say = {});
  static void removeContact(const std::string& name, const Say& say = {});
  static void addContact(const std::string& name, const std::string& mail = "", const Say& say = {});
  static void joinGroup(const std::string& name, const Say& say = {});
  static void leaveGroup(const std::string& name, const Say& say = {});
  static void blockUser(int userId, const Say& say = {});
  static void unblockUser(int userId, const Say& say = {});

  // Puts a body on the application's connection, when there is one.
  static void say(const Json& body);

  // "receive", "receiveContactList", "reportLogin", "receiveBlockedList".
  static ServiceHandlers handlers();

 private:
  static void command(const char* name, Json data, const Say& say);
};

}  // namespace qv
