/*
 * Holds the chat state in memory, takes in what the server pushes, and turns the player's actions
 * into commands sent through `say_`. Incoming data changes the state and is announced to the views
 * as a ChatEvent dispatched on the manager itself. A numbered private line first waits in the
 * pending map and enters the history when a view calls confirmDisplay, while group lines and sent
 * lines are stored directly. Histories, pending lines, challenges, contacts and the pushed block
 * list are capped, and `clear` drops them all at sign-out.
 */
#include "shell/chat/ChatManager.h"

#include <algorithm>

#include "core/app/AppManager.h"
#include "core/lang/TextSource.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "shell/chat/Chat.h"
#include "shell/chat/ChatEvent.h"
#include "shell/chat/ChatMessage.h"

namespace qv {

namespace {
// Only booleans and numbers can be true here: the text "1", null, arrays and objects all read as
// false.
bool nonZero(const Json& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_number()) return value.get<double>() != 0;
  return false;
}
std::string textOf(const Json& data, const char* key) {
  auto it = data.find(key);
  return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}
Json challengeRecord(const std::string& userName, int userId) {
  return {{"name", userName}, {"userId", userId}};
}
}  // namespace

// An empty `say` is replaced here, but an empty `notify` stays empty, and notify() then falls back
// to the application.
ChatManager::ChatManager(Say say, Notify notify) : say_(std::move(say)), notify_(std::move(notify)) {
  if (!say_) say_ = &Chat::say;
}
ChatManager::~ChatManager() = default;

// ---- conversations

void ChatManager::startChat(const std::string& userName) {
  ChatEvent event(ChatEvent::ON_CHAT_START, {{"name", userName}});
  dispatchEvent(event);
}

void ChatManager::acceptChat(const Json& data) {
  // Data that is not an object becomes an empty record with id 0, so it neither waits as pending
  // nor asks for a receipt.
  auto line = std::make_shared<ChatMessage>(data.is_object() ? data : Json::object());
  if (isBlocked(line->userId)) {
    // The server still wants its receipt for a numbered private line; nothing else happens.
    if (!line->isGroup() && line->id > 0) Chat::confirmReceive(line->id, say_);
    return;
  }
  // A numbered group line is confirmed at once and never waits: every pending line is replayed
  // as a private one.
  bool pending = !line->isGroup() && line->id > 0;
  // Called for its side effect: the conversation exists and counts as just used before the event
  // goes out, so a listener asking getHistory gets a list, perhaps an empty one, and not nullopt.
  historyOf(line->isGroup() ? line->group : line->from);
  if (pending) {
    // Stored before the dispatch, because a listener may call confirmDisplay during the event and
    // must find the line. A line sent again under the same id replaces the waiting one. The map is
    // sorted by id, so beyond 200 entries the lowest id is dropped.
    pendingMessages_[line->id] = line;
    if (pendingMessages_.size() > kMostPending) pendingMessages_.erase(pendingMessages_.begin());
  }
  ChatEvent event(line->isGroup() ? ChatEvent::ON_GROUP_MESSAGE_RECEIVE : ChatEvent::ON_MESSAGE_RECEIVE,
                  {{"message", line}});
  dispatchEvent(event);
  // A group line is appended after the dispatch, so a history read during the event does not hold
  // it yet. A private line raises a notification instead, and its append is left to
  // confirmDisplay.
  if (line->isGroup())
    append(line->group, line);
  else
    notify(line->fromName() + ": " + line->content());
  if (line->id > 0) Chat::confirmReceive(line->id, say_);
}

// Moves a line from pending to its sender's history. An id that is not waiting is ignored, so
// several views may confirm the same line and it is still stored once.
void ChatManager::confirmDisplay(int id) {
  auto found = pendingMessages_.find(id);
  if (found == pendingMessages_.end()) return;
  Line line = found->second;
  pendingMessages_.erase(found);
  append(line->from, line);
}

std::vector<ChatManager::Line> ChatManager::getPendingMessages() const {
  std::vector<Line> lines;
  for (const auto& [id, line] : pendingMessages_) lines.push_back(line);
  return lines;
}

// The stored copy has no `from`, so fromName() shows `displayAs`, and its id stays 0. Without a
// text source the language key itself serves as the name.
ChatManager::Line ChatManager::sendMessage(const std::string& to, const std::string& text) {
  Chat::send(to, text, say_);
  auto texts = TextSource::current();
  auto line = std::make_shared<ChatMessage>(Json{
      {"name", to},
      {"displayAs", texts ? texts->text(ChatMessage::kSelfNameKey) : std::string(ChatMessage::kSelfNameKey)},
      {"message", text}});
  append(to, line);
  return line;
}

std::optional<std::vector<ChatManager::Line>> ChatManager::getHistory(const std::string& name,
                                                                      std::size_t count) const {
  auto found = chatHistory_.find(name);
  if (found == chatHistory_.end()) return std::nullopt;
  const History& history = found->second.lines;
  // With 500 lines and a count of 20, 480 are skipped; a count of 0, or one not below the size,
  // skips none.
  std::size_t skip = count > 0 && history.size() > count ? history.size() - count : 0;
  return std::vector<Line>(history.begin() + static_cast<std::ptrdiff_t>(skip), history.end());
}

// Finds or creates a conversation and marks it as the latest used. Room is made before the insert,
// since a new entry starts with lastUse 0 and would otherwise be picked as the oldest itself. The
// returned reference holds until that conversation is evicted or cleared.
ChatManager::History& ChatManager::historyOf(const std::string& name) {
  auto found = chatHistory_.find(name);
  if (found == chatHistory_.end()) {
    if (chatHistory_.size() >= kMostConversations)
      chatHistory_.erase(
          std::ranges::min_element(chatHistory_, {}, [](const auto& entry) { return entry.second.lastUse; }));
    found = chatHistory_.emplace(name, Conversation{}).first;
  }
  found->second.lastUse = ++uses_;
  return found->second.lines;
}

void ChatManager::append(const std::string& name, const Line& line) {
  History& history = historyOf(name);
  history.push_back(line);
  while (history.size() > kHistoryCap) history.pop_front();
}

void ChatManager::notify(const std::string& text) {
  if (notify_)
    notify_(text, kNotificationSeconds);
  else
    AppManager::instance().showNotification(text, kNotificationSeconds);
}

// ---- contacts

void ChatManager::setContactList(const Json& list) {
  contactList_ = Json::array();
  if (list.is_array())
    for (const Json& contact : list) {
      // The cap counts kept contacts, so skipped entries that are not objects take no place.
      if (contactList_.size() >= kMostContacts) break;
      if (!contact.is_object()) continue;
      Json kept = contact;
      if (auto name = kept.find("name"); name != kept.end() && name->is_string())
        *name = ChatMessage::cut(name->get<std::string>(), ChatMessage::kMostNameChars);
      contactList_.push_back(std::move(kept));
    }
  ChatEvent event(ChatEvent::ON_CONTACTLIST_RECEIVE, {{"contactList", contactList_}});
  dispatchEvent(event);
}

void ChatManager::changeOnlineStatus(const Json& data) {
  Json record = data.is_object() ? data : Json::object();
  Params params = Params::fromJson(record);
  // Both events go out before the stored contact changes, so a listener reading the list still
  // sees the earlier status. A missing `online` reads as offline and raises both events.
  ChatEvent changed(ChatEvent::ON_CONTACT_ONLINE_STATUS_CHANGE, params);
  dispatchEvent(changed);
  bool online = nonZero(record.value("online", Json()));
  if (!online) {
    ChatEvent offline(ChatEvent::ON_CONTACT_GO_OFFLINE, params);
    dispatchEvent(offline);
  }
  std::string name = textOf(record, "name");
  for (auto& contact : contactList_)
    if (contact.is_object() && textOf(contact, "name") == name) {
      contact["online"] = online;
      break;
    }
}

// The pointer leads into contactList_, so it must not be kept across setContactList or clear,
// which replace the array.
const Json* ChatManager::getContactItem(const std::string& name) const {
  for (const auto& contact : contactList_)
    if (contact.is_object() && textOf(contact, "name") == name) return &contact;
  return nullptr;
}

void ChatManager::addContact(const std::string& name, const std::string& mail) {
  Chat::addContact(name, mail, say_);
}

void ChatManager::removeContact(const std::string& name) {
  Chat::removeContact(name, say_);
}

// ---- challenges

void ChatManager::challengeByPlayer(const std::string& userName, int userId) {
  if (isBlocked(userId)) return;
  // A flood of challengers keeps the first ones: each open challenge is a window to answer.
  if (!pendingChallenges_.contains(userId) && pendingChallenges_.size() >= kMostChallenges) return;
  // A player whose challenge is already waiting gets past the cap: the record is replaced and the
  // event is raised again.
  pendingChallenges_[userId] = challengeRecord(userName, userId);
  ChatEvent event(ChatEvent::ON_CHALLENGE, {{"name", userName}, {"userId", userId}});
  dispatchEvent(event);
}

// Raises the cancel event only if the challenge was still waiting, so one already answered stays
// silent. Nothing is sent to the server from here.
void ChatManager::declineChallenge(const std::string& userName, int userId) {
  if (pendingChallenges_.erase(userId) == 0) return;
  ChatEvent event(ChatEvent::ON_CANCEL_CHALLENGE, {{"name", userName}, {"userId", userId}});
  dispatchEvent(event);
}

// The answer is sent even when no challenge of that id was waiting, and no event is raised.
void ChatManager::userAcceptChallenge(int userId) {
  pendingChallenges_.erase(userId);
  answerChallenge("acceptChallenge", userId);
}

void ChatManager::userCancelChallenge(int userId) {
  pendingChallenges_.erase(userId);
  answerChallenge("cancelChallenge", userId);
}

void ChatManager::userCancelAllChallenges() {
  // Walks a copy, because declineChallenge erases from the map. The record must still be there at
  // that call, or the views would get no cancel event.
  for (const Json& challenge : getPendingChallenges()) {
    int userId = challenge.value("userId", 0);
    answerChallenge("cancelChallenge", userId);
    declineChallenge(challenge.value("name", std::string()), userId);
  }
}

std::vector<Json> ChatManager::getPendingChallenges() const {
  std::vector<Json> list;
  for (const auto& [id, challenge] : pendingChallenges_) list.push_back(challenge);
  return list;
}

void ChatManager::answerChallenge(const char* command, int userId) {
  // The battle service's answers to a challenge.
  say_({{"type", "play"}, {"command", command}, {"data", {{"opponentUserId", userId}}}});
}

// ---- groups and blocks

void ChatManager::joinGroup(const std::string& name) {
  if (!name.empty()) Chat::joinGroup(name, say_);
}

void ChatManager::leaveGroup(const std::string& name) {
  if (!name.empty()) Chat::leaveGroup(name, say_);
}

// Ids are looked up as text, and an entry whose value is 0 or false does not block.
bool ChatManager::isBlocked(int userId) const {
  auto found = blockedUsers_.find(std::to_string(userId));
  return found != blockedUsers_.end() && nonZero(*found);
}

void ChatManager::blockUser(int userId) {
  // Id 0 is what a line without a user id carries, so blocking it would silence all such lines.
  if (userId == 0) return;
  blockedUsers_[std::to_string(userId)] = true;
  Chat::blockUser(userId, say_);
}

void ChatManager::unblockUser(int userId) {
  if (userId == 0) return;
  blockedUsers_.erase(std::to_string(userId));
  Chat::unblockUser(userId, say_);
}

void ChatManager::setBlockedList(const Json& blocked) {
  blockedUsers_ = Json::object();
  if (!blocked.is_object()) return;
  for (const auto& [id, value] : blocked.items()) {
    if (blockedUsers_.size() >= kMostBlocked) break;
    blockedUsers_[id] = value;
  }
}

// ---- sign-out

void ChatManager::watch(const std::shared_ptr<Connection>& connection) {
  // A null connection ends the watching, and a new one takes the place of the previous
  // subscription.
  if (!connection) {
    sessionClosed_ = {};
    return;
  }
  // The handler holds the connection weakly, so watching does not keep it alive.
  std::weak_ptr<Connection> weak = connection;
  sessionClosed_ = connection->on(ConnectionEvent::ON_SESSION_CLOSED, [this, weak](ConnectionEvent&) {
    // A session another one replaced keeps the model; only a sign-out empties it.
    auto held = weak.lock();
    if (held && held->sessionId().empty()) clear();
  });
}

// Raises no event, so views are not told that the lists are now empty.
void ChatManager::clear() {
  chatHistory_.clear();
  pendingMessages_.clear();
  pendingChallenges_.clear();
  contactList_ = Json::array();
  blockedUsers_ = Json::object();
}

}  // namespace qv
