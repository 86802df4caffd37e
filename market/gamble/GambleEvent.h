#pragma once

#include <memory>

#include "platform/event/Event.h"
#include "platform/event/EventType.h"
#include "platform/value/Json.h"

namespace qv {

// The current hero's gamble cool-down: synchronised with the server, or fresh after a gamble.
class GambleEvent : public Event {
 public:
  static constexpr EventType<GambleEvent> ON_GAMBLE_TIME_SYNC{"onGambleSync"};
  static constexpr EventType<GambleEvent> ON_GAMBLE_PLAY{"onGamblePlay"};

  explicit GambleEvent(std::string type, Json params = Json::object(), bool bubbles = false,
                       bool cancelable = false);
  std::unique_ptr<Event> clone() const override;

  // The params' whole seconds when present and not 0, else 0; out-of-range values are clamped.
  static int remainSecondsOf(const Json& params);

  Json params;
  int remainSeconds = 0;
};

}  // namespace qv
