/*
 * Turns an event's loose parameters into typed fields once, at construction, through two helpers
 * that leave a field at its default when the key is falsy. The parameters themselves are kept, and
 * both cloning and printing work from them rather than from the fields.
 */
#include "core/events/GameEvent.h"

#include <cmath>
#include <limits>

namespace qv {

namespace {

void copyWhole(const Params& params, const char* key, std::int32_t& field) {
  if (!params.truthy(key)) return;
  double number = params.getNumber(key);
  if (!std::isfinite(number)) return;
  number = std::trunc(number);
  // Limited before the cast, because converting a double outside the int32 range is undefined: 3e9
  // becomes 2147483647, while -3.9 has already been cut to -3.
  number = std::clamp<double>(number, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max());
  field = static_cast<std::int32_t>(number);
}

void copyText(const Params& params, const char* key, std::string& field) {
  if (params.truthy(key)) field = params.getString(key);
}

}  // namespace

GameEvent::GameEvent(std::string type, std::optional<Params> parameters, bool bubbles, bool cancelable)
    : Event(std::move(type), bubbles, cancelable), params(std::move(parameters)) {
  if (!params) return;
  const Params& p = *params;
  copyWhole(p, "userId", userId);
  if (p.truthy("hero")) hero = p.getObject<Hero>("hero");
  copyText(p, "phase", phase);
  if (p.truthy("yourTurn")) yourTurn = true;
  copyWhole(p, "tick", tick);
  copyWhole(p, "duration", duration);
  copyWhole(p, "turn", turn);
  copyText(p, "log", log);
  copyText(p, "player", player);
  copyWhole(p, "hp", hp);
  copyWhole(p, "maxHp", maxHp);
  copyWhole(p, "hpDiff", hpDiff);
  copyWhole(p, "ep", ep);
  copyWhole(p, "maxEp", maxEp);
  copyWhole(p, "epDiff", epDiff);
}

std::unique_ptr<Event> GameEvent::clone() const {
  // The constructor runs again on the copied params, so the clone's fields are derived afresh.
  return std::make_unique<GameEvent>(type(), params, bubbles(), cancelable());
}

std::string GameEvent::toString() const {
  return describe("GameEvent", "params=" + (params ? params->toJson().dump() : std::string("null")));
}

}  // namespace qv
