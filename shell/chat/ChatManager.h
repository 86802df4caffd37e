#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/event/EventDispatcher.h"
#include "platform/value/Json.h"

namespace qv {

// The chat model. What the sections need of it now: joining and leaving the chat groups, which
// sends the chat commands through the application's connection. Conversations, contacts and the
// chat service's pushes join it with the chat screens.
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

 private:
  void send(const char* command, const std::string& name);
  Say say_;
  std::set<std::string> groups_;
};

}  // namespace qv
