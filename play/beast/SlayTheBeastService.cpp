/*
 * Turns the server's pushed beast status into a typed record and passes it on. A push is parsed
 * first and dropped with a warning when it cannot be read; otherwise its raw JSON goes out as an
 * event on the battle manager, and the parsed hit points then go to the opponent of a running
 * battle. Subscribing and unsubscribing only send a command.
 */
#include "play/beast/SlayTheBeastService.h"

#include <algorithm>
#include <cmath>

#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "core/records/ServerNumber.h"
#include "game/manager/GameManager.h"
#include "platform/log/Log.h"
#include "play/common/ControllerCommand.h"

namespace qv {

std::optional<BeastStatus> BeastStatus::read(const Json& data) {
  if (!data.is_object()) return std::nullopt;
  auto number = [](const Json& object, const char* key) -> std::optional<int> {
    auto it = object.find(key);
    // A missing key reads as 0, but a key whose value cannot be read leaves the result empty, and
    // that rejects the whole status below.
    return it == object.end() ? std::optional<int>(0) : readWholeNumber(*it);
  };
  auto opponent = data.find("opponent");
  const Json hp = opponent != data.end() && opponent->is_object() ? *opponent : Json::object();
  auto scaleHp = number(hp, "scaleHp"), scaleMaxHp = number(hp, "scaleMaxHp");
  auto dead = number(data, "dead"), count = number(data, "count");
  if (!scaleHp || !scaleMaxHp || !dead || !count) return std::nullopt;
  // Seconds may come with a fraction; an unreadable or missing time counts as none left.
  auto remain = data.find("timeRemain");
  double timeRemain = remain != data.end() ? serverNumberOf(*remain) : 0;
  if (!std::isfinite(timeRemain)) timeRemain = 0;
  return BeastStatus{*scaleHp, *scaleMaxHp, *dead != 0, timeRemain, *count};
}

// For example, 61 seconds give 2 minutes, and a negative time gives 0.
int BeastStatus::minutesLeft() const {
  // Bounded before the cast: a huge time still shows a number, never an overflow.
  const double minutes = std::clamp(std::ceil(timeRemain / 60), 0.0, 1e6);
  return static_cast<int>(minutes);
}

void SlayTheBeastService::subscribe() {
  sayControllerCommand("play.slayTheBeast:subscribe");
}

void SlayTheBeastService::unsubscribe() {
  sayControllerCommand("play.slayTheBeast:unsubscribe");
}

void SlayTheBeastService::updateStats(const Json& data) {
  auto status = BeastStatus::read(data);
  if (!status) {
    Log::warn("beast: a status push that is no status was dropped: " + data.dump());
    return;
  }
  auto manager = AppManager::managers().get<GameManager>();
  if (!manager) return;
  // Listeners get the pushed data itself, not the parsed record, and are called before the
  // opponent's hit points are updated.
  GameEvent event(GameEvent::ON_UPDATE_SLAY_THE_BEAST_STATUS.name(), Params::fromJson(data));
  manager->dispatchEvent(event);
  // A running beast battle's opponent follows the beast's hit points.
  if (manager->opponent() && manager->gameRunning())
    manager->updateOpponentHp(status->scaleHp, status->scaleMaxHp);
}

ServiceHandlers SlayTheBeastService::handlers() {
  return {{"updateStats", &SlayTheBeastService::updateStats}};
}

}  // namespace qv
