/*
 * Carries a chat notification's Params and copies the known keys into typed fields; name, userId
 * and message keep their defaults when their keys are absent.
 */
#include "shell/chat/ChatEvent.h"

#include "shell/chat/ChatMessage.h"

namespace qv {

ChatEvent::ChatEvent(std::string type, Params params, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), params(std::move(params)) {
  // The this-> is needed: the parameter of the same name has already been moved from.
  if (this->params.has("name")) name = this->params.getString("name");
  if (this->params.has("userId")) userId = this->params.getInt("userId");
  if (this->params.has("message")) message = this->params.getObject<ChatMessage>("message");
  online = this->params.has("online") && this->params.getNumber("online") != 0;
}

std::unique_ptr<Event> ChatEvent::clone() const {
  return std::make_unique<ChatEvent>(type(), params, bubbles(), cancelable());
}

std::string ChatEvent::toString() const {
  return describe("ChatEvent", "params=" + params.toJson().dump());
}

}  // namespace qv
