/*
 * Lets one event class serve many notices: the constants tell them apart by type name, while the
 * payload travels both as raw parameters and as typed fields filled by the constructor. A listener
 * can read the fields directly and turn to the parameters for keys that have no field.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/event/Event.h"
#include "platform/value/Params.h"

namespace qv {

// A forward declaration is enough here, since a shared_ptr member may point to an incomplete type;
// code that reaches into the hero needs the full one.
class Hero;

// Application-wide notices (raised on the application object) and battle steps (raised on the
// battle manager). The common parameter keys are copied into typed fields when present and truthy.
class GameEvent : public Event {
 public:
  // The template argument ties each name to this class. A further notice needs only a constant, as
  // long as the fields or params can carry its data.
  static constexpr EventType<GameEvent> ON_SERVER_ERROR{"onServerError"};
  static constexpr EventType<GameEvent> ON_DATABASE_ERROR{"onDatabaseError"};
  static constexpr EventType<GameEvent> ON_DISPLAY_STATE_CHANGE{"onDisplayStateChange"};
  static constexpr EventType<GameEvent> ON_SUCCESSFUL_REGISTRATION{"onSuccessfulRegistration"};
  static constexpr EventType<GameEvent> ON_FAILED_REGISTRATION{"onFailedRegistration"};
  static constexpr EventType<GameEvent> ON_START_GAME{"onStartGame"};
  static constexpr EventType<GameEvent> ON_END_GAME{"onEndGame"};
  static constexpr EventType<GameEvent> ON_PAUSE_GAME{"onPauseGame"};
  static constexpr EventType<GameEvent> ON_RESUME_GAME{"onResumeGame"};
  static constexpr EventType<GameEvent> ON_PROCEED_CONTROL_STATE{"onProceedControlState"};
  static constexpr EventType<GameEvent> ON_TURN_CHANGE{"onTurnChange"};
  static constexpr EventType<GameEvent> ON_PLAYER_CHANGE{"onPlayerChange"};
  static constexpr EventType<GameEvent> ON_PHASE_CHANGE{"onPhaseChange"};
  static constexpr EventType<GameEvent> ON_PHASE_START{"onPhaseStart"};
  static constexpr EventType<GameEvent> ON_PHASE_TICK{"onPhaseTick"};
  static constexpr EventType<GameEvent> ON_PHASE_END{"onPhaseEnd"};
  static constexpr EventType<GameEvent> ON_COLLIDE_CARDS{"onCollideCards"};
  static constexpr EventType<GameEvent> ON_COLLECT_CARDS{"onCollectCards"};
  static constexpr EventType<GameEvent> ON_TAKE_DAMAGE{"onTakeDamage"};
  static constexpr EventType<GameEvent> ON_INFLICT_DAMAGE{"onInflictDamage"};
  static constexpr EventType<GameEvent> ON_UPDATE_HERO_MANA{"onUpdateHeroMana"};
  static constexpr EventType<GameEvent> ON_UPDATE_OPPONENT_MANA{"onUpdateOpponentMana"};
  static constexpr EventType<GameEvent> ON_BATTLE_LOG_UPDATE{"onBattleLogUpdate"};
  static constexpr EventType<GameEvent> ON_UPDATE_SLAY_THE_BEAST_STATUS{"onUpdateSlayTheBeastStatus"};
  static constexpr EventType<GameEvent> ON_UPDATE_TOURNAMENT_STATUS{"onUpdateTournamentStatus"};

  explicit GameEvent(std::string type, std::optional<Params> params = std::nullopt, bool bubbles = false,
                     bool cancelable = false);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

  // Filled first and then read by the constructor. clone() and toString() use it, so a field
  // changed later shows in neither.
  std::optional<Params> params;
  // Zero covers both an absent key and a sent 0; look in params when the difference matters.
  std::int32_t userId = 0;
  std::shared_ptr<Hero> hero;
  std::string phase;
  bool yourTurn = false;
  std::int32_t tick = 0;
  std::int32_t duration = 0;
  std::int32_t turn = 0;
  std::string log;
  std::string player;
  std::int32_t hp = 0, maxHp = 0, hpDiff = 0;
  std::int32_t ep = 0, maxEp = 0, epDiff = 0;
};

}  // namespace qv
