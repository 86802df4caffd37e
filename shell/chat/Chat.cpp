#include "shell/chat/Chat.h"

#include "core/app/AppManager.h"
#include "shell/chat/ChatManager.h"

namespace qv {

namespace {
ServiceHandler toManager(void (ChatManager::*take)(const Json&)) {
  return [take](const Json& data) {
    if (auto manager = AppManager::managers().get<ChatManager>()) ((*manager).*take)(data);
  };
}
}  // namespace

ServiceHandlers Chat::handlers() {
  return {{"receive", toManager(&ChatManager::receive)},
          {"receiveContactList", toManager(&ChatManager::receiveContactList)},
          {"reportLogin", toManager(&ChatManager::reportLogin)},
          {"receiveBlockedList", toManager(&ChatManager::receiveBlockedList)}};
}

}  // namespace qv
