#include "shell/chat/Chat.h"

#include "core/app/AppManager.h"
#include "core/net/Connection.h"
#include "core/net/ServerLink.h"
#include "platform/log/Log.h"
#include "shell/chat/ChatManager.h"

namespace qv {

void Chat::command(const char* name, Json data, const Say& say) {
  Json body = {{"type", "chat"}, {"command", name}, {"data", std::move(data)}};
  if (say)
    say(body);
  else
    Chat::say(body);
}

void Chat::say(const Json& body) {
  // Chat lives in a session: a section closing after the sign-out has nobody left to tell.
  auto connection = ServerLink::connection();
  if (connection && connection->signedIn()) connection->say(body);
}

void Chat::send(const std::string& to, const std::string& message, const Say& say) {
  command("send", {{"message", message}, {"to", to}}, say);
}
void Chat::confirmReceive(int id, const Say& say) {
  command("confirmReceive", {{"id", id}}, say);
}
void Chat::removeContact(const std::string& name, const Say& say) {
  command("removeContact", {{"name", name}}, say);
}
void Chat::addContact(const std::string& name, const std::string& mail, const Say& say) {
  command("addContact", {{"name", name}, {"mail", mail}}, say);
}
void Chat::joinGroup(const std::string& name, const Say& say) {
  command("joinGroup", {{"name", name}}, say);
}
void Chat::leaveGroup(const std::string& name, const Say& say) {
  command("leaveGroup", {{"name", name}}, say);
}
void Chat::blockUser(int userId, const Say& say) {
  command("blockUser", {{"userId", userId}}, say);
}
void Chat::unblockUser(int userId, const Say& say) {
  command("unblockUser", {{"userId", userId}}, say);
}

ServiceHandlers Chat::handlers() {
  // Pushes reach the model the application holds at the time; none is held before start-up.
  // Chat belongs to a session: what a live connection pushes before its sign-in is dropped.
  auto toModel = [](void (ChatManager::*handle)(const Json&)) -> ServiceHandler {
    return [handle](const Json& data) {
      auto connection = ServerLink::connection();
      if (connection && connection->connected() && !connection->signedIn()) {
        Log::warn("chat: a push before the sign-in is dropped");
        return;
      }
      if (auto model = AppManager::managers().get<ChatManager>()) ((*model).*handle)(data);
    };
  };
  return {{"receive", toModel(&ChatManager::acceptChat)},
          {"receiveContactList", toModel(&ChatManager::setContactList)},
          {"reportLogin", toModel(&ChatManager::changeOnlineStatus)},
          {"receiveBlockedList", toModel(&ChatManager::setBlockedList)}};
}

}  // namespace qv
