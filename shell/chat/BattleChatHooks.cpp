/*
 * Fills the two function slots of the battle HUD's chat link. Both look the chat manager up when
 * they are called, not when install runs, so install needs no manager to exist yet.
 */
#include "shell/chat/BattleChatHooks.h"

#include "core/app/AppManager.h"
#include "hud/bars/BattleChatLink.h"
#include "shell/chat/ChatEvent.h"
#include "shell/chat/ChatManager.h"
#include "shell/chat/ChatMessage.h"

namespace qv {

void BattleChatHooks::install() {
  auto& link = BattleChatLink::hooks();
  link.listen = [](std::function<void(const WhisperMessage&)> heard) {
    std::vector<Subscription> subscriptions;
    auto chat = AppManager::managers().get<ChatManager>();
    // Without a manager the caller gets an empty list and hears nothing, even if one appears
    // later.
    if (!chat) return subscriptions;
    for (auto type : {ChatEvent::ON_MESSAGE_RECEIVE, ChatEvent::ON_GROUP_MESSAGE_RECEIVE})
      subscriptions.push_back(chat->on(type, [heard](ChatEvent& e) {
        if (!e.message) return;
        heard({.id = e.message->id, .from = e.message->from, .line = e.message->formatedContent()});
      }));
    return subscriptions;
  };
  link.confirmDisplay = [](int id) {
    if (auto chat = AppManager::managers().get<ChatManager>()) chat->confirmDisplay(id);
  };
}

}  // namespace qv
