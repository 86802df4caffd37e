#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/event/EventDispatcher.h"
#include "platform/value/Json.h"

namespace qv {

// The chat model. What the sections need of it now: joining and leaving the chat groups, which
// sends the chat commands through the application's connection, and keeping what the chat
// service's pushes hand it until the chat screens take it over.
class ChatManager : public EventDispatcher {
 public:
  // Where the commands go; default: the application's connection.
  using Say = std::function<void(const Json& body)>;
  explicit ChatManager(Say say = {}) : say_(std::move(say)) {}

  static constexpr const char* LOBBY = "@lobby";
  static constexpr const char* TOURNAMENT = "@tournament";

  // Nothing for an empty name; otherwise the command "joinGroup" or "leaveGroup" with the name.
  void joinGroup(const std::string& name);
  void leaveGroup(const std::string& name);

  // The groups joined and not left since, for the views.
  const std::set<std::string>& groups() const { return groups_; }

  // What the chat service's pushes deliver: chat lines wait until a view takes them; the contact
  // and blocked lists replace the previous ones; a contact's log-in report updates its entry.
  void receive(const Json& message) { pending_.push_back(message); }
  void receiveContactList(const Json& contacts) { contacts_ = contacts; }
  void receiveBlockedList(const Json& blocked) { blocked_ = blocked; }
  void reportLogin(const Json& report) { lastLogin_ = report; }
  std::vector<Json> takePending() { return std::exchange(pending_, {}); }
  const Json& contacts() const { return contacts_; }
  const Json& blocked() const { return blocked_; }
  const Json& lastLogin() const { return lastLogin_; }

 private:
  void send(const char* command, const std::string& name);
  Say say_;
  std::set<std::string> groups_;
  std::vector<Json> pending_;
  Json contacts_ = Json::array();
  Json blocked_ = Json::array();
  Json lastLogin_;
};

}  // namespace qv
