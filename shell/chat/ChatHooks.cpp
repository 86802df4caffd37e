/*
 * Fills the hook tables of the battle HUD and of the pages beside the shell with lambdas that lead
 * to the chat model. Hooks that need the ChatManager look it up on each call, so without one they
 * do nothing or give an empty answer. The battle hooks share one ChatApp held in a function-local
 * static: `listen` makes it, the mute, tracking and window hooks use it while it exists, and the
 * last subscription that `listen` returns ends it.
 */
#include "shell/chat/ChatHooks.h"

#include "core/app/AppManager.h"
#include "game/chat/ChatLink.h"
#include "game/finder/GameFinder.h"
#include "game/manager/GameManager.h"
#include "game/records/User.h"
#include "hud/bars/BattleChatLink.h"
#include "shell/chat/BattleChatWindow.h"
#include "shell/chat/ChatApp.h"
#include "shell/chat/ChatEvent.h"
#include "shell/chat/ChatManager.h"
#include "shell/chat/ChatMessage.h"
#include "shell/chat/ChatPanel.h"

namespace qv {

namespace {
std::shared_ptr<ChatApp>& battleChat() {
  static std::shared_ptr<ChatApp> app;
  return app;
}

// The finder's group wins over the opponent, and an empty name comes back when there is neither.
std::string battleConversation() {
  auto manager = AppManager::managers().get<GameManager>();
  if (!manager) return {};
  if (manager->finder() && !manager->finder()->groupChatName.empty()) return manager->finder()->groupChatName;
  return manager->enemy() ? manager->enemy()->name : std::string();
}

// The window closes before its controller is destroyed. The exchange empties the holder first, so
// code reached from destroy() finds no battle chat, and a repeated call has nothing left to
// destroy.
void endBattleChat() {
  BattleChatWindow::close();
  if (auto app = std::exchange(battleChat(), nullptr)) app->destroy();
}
}  // namespace

const std::shared_ptr<ChatApp>& ChatHooks::chatApp() {
  return battleChat();
}

void ChatHooks::install() {
  auto& link = BattleChatLink::hooks();
  link.listen = [](std::function<void(const WhisperMessage&)> heard) {
    std::vector<Subscription> subscriptions;
    auto chat = AppManager::managers().get<ChatManager>();
    if (!chat) return subscriptions;
    // The bar listens first, so it confirms each line before the window prints it.
    for (auto type : {ChatEvent::ON_MESSAGE_RECEIVE, ChatEvent::ON_GROUP_MESSAGE_RECEIVE})
      subscriptions.push_back(chat->on(type, [heard](ChatEvent& e) {
        if (!e.message) return;
        heard({.id = e.message->id, .from = e.message->from, .line = e.message->formatedContent()});
      }));
    // A new listen ends the controller of an earlier one, so at most one is held.
    endBattleChat();
    battleChat() = ChatApp::create({.userName = battleConversation(), .configStorage = ChatApp::BATTLE_CHAT});
    std::weak_ptr<ChatApp> made = battleChat();
    // This subscription only carries a callback for its end. The weak pointer tells whose end it
    // is: if a later listen has put another controller in the holder, the comparison fails and the
    // newer one stays.
    subscriptions.emplace_back([made] {
      if (made.lock() == battleChat()) endBattleChat();
    });
    return subscriptions;
  };
  link.confirmDisplay = [](int id) {
    if (auto chat = AppManager::managers().get<ChatManager>()) chat->confirmDisplay(id);
  };
  link.isMuted = [] { return battleChat() && battleChat()->isMuted(); };
  link.trackUser = [](const std::string& userName) {
    if (battleChat()) battleChat()->trackUser(userName);
  };
  link.toggleWindow = [] {
    if (battleChat()) BattleChatWindow::open({.chatApp = battleChat()});
  };
  link.closeWindow = [] { BattleChatWindow::close(); };
  // The pages beside the shell embed group chats and start private ones.
  auto& pages = ChatLink::hooks();
  pages.groupPanel = [](const std::string& group, int historyLines) -> std::shared_ptr<Component> {
    ChatPanel::Config config;
    config.chatGroupName = group;
    config.loadHistoryLength = historyLines;
    return ChatPanel::create(config);
  };
  pages.startChat = [](const std::string& userName) {
    if (auto chat = AppManager::managers().get<ChatManager>(); chat && !userName.empty())
      chat->startChat(userName);
  };
  pages.addContact = [](const std::string& userName) {
    if (auto chat = AppManager::managers().get<ChatManager>(); chat && !userName.empty())
      chat->addContact(userName);
  };
  pages.isBlocked = [](int userId) {
    auto chat = AppManager::managers().get<ChatManager>();
    return chat && chat->isBlocked(userId);
  };
  pages.blockUser = [](int userId) {
    if (auto chat = AppManager::managers().get<ChatManager>()) chat->blockUser(userId);
  };
  pages.unblockUser = [](int userId) {
    if (auto chat = AppManager::managers().get<ChatManager>()) chat->unblockUser(userId);
  };
  pages.cancelAllChallenges = [] {
    if (auto chat = AppManager::managers().get<ChatManager>()) chat->userCancelAllChallenges();
  };
}

}  // namespace qv
