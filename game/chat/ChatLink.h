#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qv {

class Component;

// The chat as the pages beside the shell reach it (the play hub's lobby and challenge chats, its
// list of players online): the shell, which owns the chat, fills these hooks at start-up. An empty
// hook gives no panel and starts nothing.
struct ChatLink {
  // A group chat panel printing the group's last lines (all for 0).
  std::function<std::shared_ptr<Component>(const std::string& group, int historyLines)> groupPanel;
  // Opens the private chat with the player in the lobby's chat tabs.
  std::function<void(const std::string& userName)> startChat;
  // The contacts and blocked players, as the profiles offer them.
  std::function<void(const std::string& userName)> addContact;
  std::function<bool(int userId)> isBlocked;
  std::function<void(int userId)> blockUser;
  std::function<void(int userId)> unblockUser;
  // Declines every challenge still waiting for an answer (before a tournament match is sought).
  std::function<void()> cancelAllChallenges;

  static ChatLink& hooks();
};

}  // namespace qv
