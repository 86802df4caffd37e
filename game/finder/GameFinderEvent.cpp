/*
 * Builds the finder event and takes the user and hero out of its params, so listeners get typed
 * records instead of looking them up by key.
 */
#include "game/finder/GameFinderEvent.h"

#include "game/records/Hero.h"
#include "game/records/User.h"

namespace qv {

GameFinderEvent::GameFinderEvent(std::string type, std::optional<Params> params, bool bubbles,
                                 bool cancelable)
    : Event(std::move(type), bubbles, cancelable), params(std::move(params)) {
  // Without params, user and hero stay null.
  if (!this->params) return;
  user = this->params->getObject<User>("user");
  hero = this->params->getObject<Hero>("hero");
}

// The copy reads user and hero from its own params again.
std::unique_ptr<Event> GameFinderEvent::clone() const {
  return std::make_unique<GameFinderEvent>(type(), params, bubbles(), cancelable());
}

std::string GameFinderEvent::toString() const {
  return describe("GameFinderEvent", "params=" + (params ? params->toJson().dump() : std::string("null")));
}

}  // namespace qv
