#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/event/EventDispatcher.h"
#include "platform/event/Subscription.h"
#include "platform/value/Json.h"

namespace qv {

class ChatMessage;
class Connection;

// The chat model, one for the whole run: conversation histories, received private lines no view
// has shown yet, queued challenges, the contact list and the blocked players. It raises
// ChatEvent on itself and is emptied when the player signs out.
class ChatManager : public EventDispatcher {
 public:
  // Where the commands go; default: the application's connection.
  using Say = std::function<void(const Json& body)>;
  // Shows a notification of the hosting page for a number of seconds.
  using Notify = std::function<void(const std::string& text, double seconds)>;
  using Line = std::shared_ptr<ChatMessage>;
  using History = std::deque<Line>;

  explicit ChatManager(Say say = {}, Notify notify = {});
  ~ChatManager() override;

  static constexpr const char* LOBBY = "@lobby";
  static constexpr const char* TOURNAMENT = "@tournament";
  static constexpr const char* SLAY_THE_BEAST = "@slay_the_beast";
  // Lines kept per conversation; the oldest go first.
  static constexpr std::size_t kHistoryCap = 500;
  // What the model keeps of what the server pushes, so no flood or list outgrows the views: the
  // conversation used longest ago, the oldest pending line, challenge or record beyond a cap goes.
  static constexpr std::size_t kMostConversations = 100;
  static constexpr std::size_t kMostPending = 200;
  static constexpr std::size_t kMostChallenges = 20;
  static constexpr std::size_t kMostContacts = 250;
  static constexpr std::size_t kMostBlocked = 1000;
  static constexpr double kNotificationSeconds = 5;

  // Conversations.
  void startChat(const std::string& userName);
  void acceptChat(const Json& data);
  void confirmDisplay(int id);
  std::vector<Line> getPendingMessages() const;
  Line sendMessage(const std::string& to, const std::string& text);
  // The last `count` lines (all for 0), oldest first; nothing for a conversation never used.
  std::optional<std::vector<Line>> getHistory(const std::string& name, std::size_t count = 0) const;

  // Contacts.
  void setContactList(const Json& list);
  Json& getContactList() { return contactList_; }
  void changeOnlineStatus(const Json& data);
  const Json* getContactItem(const std::string& name) const;
  // Tells the server; the list changes with its next push.
  void addContact(const std::string& name, const std::string& mail = "");
  void removeContact(const std::string& name);

  // Challenges, by the challenger's user id.
  void challengeByPlayer(const std::string& userName, int userId);
  void declineChallenge(const std::string& userName, int userId);
  void userAcceptChallenge(int userId);
  void userCancelChallenge(int userId);
  void userCancelAllChallenges();
  std::vector<Json> getPendingChallenges() const;

  // Groups and blocks.
  void joinGroup(const std::string& name);
  void leaveGroup(const std::string& name);
  bool isBlocked(int userId) const;
  void blockUser(int userId);
  void unblockUser(int userId);
  // Replaces the blocked players whole: user id as text -> true or 1.
  void setBlockedList(const Json& blocked);
  const Json& blockedUsers() const { return blockedUsers_; }

  // A notification of the hosting page for kNotificationSeconds; the text is data.
  void notify(const std::string& text);

  // Empties the model when that connection ends its session without opening another.
  void watch(const std::shared_ptr<Connection>& connection);
  void clear();

 private:
  History& historyOf(const std::string& name);
  void append(const std::string& name, const Line& line);
  void answerChallenge(const char* command, int userId);

  Say say_;
  Notify notify_;
  struct Conversation {
    History lines;
    std::uint64_t lastUse = 0;
  };
  std::map<std::string, Conversation> chatHistory_;
  std::uint64_t uses_ = 0;
  std::map<int, Line> pendingMessages_;
  std::map<int, Json> pendingChallenges_;
  Json contactList_ = Json::array();
  Json blockedUsers_ = Json::object();
  Subscription sessionClosed_;
};

}  // namespace qv
