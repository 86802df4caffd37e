#include "shell/chat/ChatManager.h"

#include "core/net/Connection.h"
#include "core/net/ServerLink.h"

namespace qv {

void ChatManager::joinGroup(const std::string& name) {
  if (name.empty()) return;
  groups_.insert(name);
  send("joinGroup", name);
}

void ChatManager::leaveGroup(const std::string& name) {
  if (name.empty()) return;
  groups_.erase(name);
  send("leaveGroup", name);
}

void ChatManager::send(const char* command, const std::string& name) {
  Json body = {{"type", "chat"}, {"command", command}, {"data", {{"name", name}}}};
  if (say_)
    say_(body);
  else if (auto connection = ServerLink::connection())
    connection->say(body);
}

}  // namespace qv
