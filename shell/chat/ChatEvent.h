#pragma once

#include <memory>
#include <string>

#include "platform/event/Event.h"
#include "platform/event/EventType.h"
#include "platform/value/Params.h"

namespace qv {

class ChatMessage;

// What the chat model and the conversation controllers tell the chat views.
class ChatEvent : public Event {
 public:
  static constexpr EventType<ChatEvent> ON_CONTACTLIST_RECEIVE{"onContactlistReceive"};
  static constexpr EventType<ChatEvent> ON_CONTACT_ONLINE_STATUS_CHANGE{"onContactOnlineStatusChange"};
  static constexpr EventType<ChatEvent> ON_CONTACT_GO_OFFLINE{"onContactGoOffline"};
  static constexpr EventType<ChatEvent> ON_MESSAGE_RECEIVE{"onMessageReceive"};
  static constexpr EventType<ChatEvent> ON_GROUP_MESSAGE_RECEIVE{"onGroupMessageReceive"};
  static constexpr EventType<ChatEvent> ON_MESSAGE_PRINT{"onMessagePrint"};
  static constexpr EventType<ChatEvent> ON_CHAT_START{"onChatStart"};
  static constexpr EventType<ChatEvent> ON_CHALLENGE{"onChallenge"};
  static constexpr EventType<ChatEvent> ON_CANCEL_CHALLENGE{"onCancelChallenge"};

  // Copies `name`, `userId` and `message` from the parameters when set there; `online` is true
  // when the parameters' `online` reads as a non-zero number.
  explicit ChatEvent(std::string type, Params params = {}, bool bubbles = false, bool cancelable = false);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

  Params params;
  std::string name;
  int userId = 0;
  bool online = false;
  std::shared_ptr<ChatMessage> message;
};

}  // namespace qv
