/*
 * Declares the one event class that the finders use for their notices, with a typed constant for
 * each notice name. A listener subscribes with a constant and receives the event with its optional
 * params; user and hero are filled from those params at construction. Which of them are set
 * therefore depends on what the sender put in.
 */
#pragma once

#include <memory>
#include <optional>

#include "platform/event/Event.h"
#include "platform/event/EventType.h"
#include "platform/value/Params.h"

namespace qv {

class Hero;
class User;

// The finders' notices: on the finder itself (a game found, not found, cancelled or dropped, and
// the kinds' own), or on the battle manager (the search and the start countdown).
class GameFinderEvent : public Event {
 public:
  // QuickGame sends this or the expire notice after each availability check made outside a search,
  // with the server's data under "data".
  static constexpr EventType<GameFinderEvent> ON_QUICK_GAME_AVAILABLE{"onQuickGameAvailable"};
  static constexpr EventType<GameFinderEvent> ON_QUICK_GAME_AVAILABLE_EXPIRE{"onQuickGameAvailableExpire"};
  static constexpr EventType<GameFinderEvent> ON_START_QUICK_GAME_SEARCH{"onStartQuickGameSearch"};
  static constexpr EventType<GameFinderEvent> ON_STOP_QUICK_GAME_SEARCH{"onStopQuickGameSearch"};
  static constexpr EventType<GameFinderEvent> ON_QUICK_GAME_EXPAND_SEARCH{"onQuickGameExpandSearch"};
  // Carries "user" and "hero", so both typed fields can be read directly.
  static constexpr EventType<GameFinderEvent> ON_QUICK_GAME_OPPONENT_LOADED{"onQuickGameOpponentLoaded"};
  static constexpr EventType<GameFinderEvent> ON_START_GAME_SEARCH{"onStrartGameSearch"};
  static constexpr EventType<GameFinderEvent> ON_COUNTDOWN_CHANGE{"onCountdownChange"};
  static constexpr EventType<GameFinderEvent> ON_COUNTDOWN_FINISH{"onCountdownFinish"};
  static constexpr EventType<GameFinderEvent> ON_COUNTDOWN_STOP{"onCountdownStop"};
  // TournamentFinder sends this without params when a match call arrives; the ids are read from
  // the finder.
  static constexpr EventType<GameFinderEvent> ON_GAME_AVAILABLE{"onGameAvailable"};
  static constexpr EventType<GameFinderEvent> ON_GAME_FOUND{"onGameFound"};
  static constexpr EventType<GameFinderEvent> ON_GAME_NOT_FOUND{"onGameNotFound"};
  static constexpr EventType<GameFinderEvent> ON_GAME_CANCELED{"onGameCanceled"};
  static constexpr EventType<GameFinderEvent> ON_GAME_DROPPED{"onGameDropped"};
  static constexpr EventType<GameFinderEvent> ON_OPPONENT_HERO_CHANGE{"onOpponentHeroChange"};
  // Sent for the player's own disqualification, not for the opponent's.
  static constexpr EventType<GameFinderEvent> ON_DISQUALIFY{"onDisqualify"};

  explicit GameFinderEvent(std::string type, std::optional<Params> params = std::nullopt,
                           bool bubbles = false, bool cancelable = false);

  std::unique_ptr<Event> clone() const override;
  std::string toString() const override;

  // Absent params differ from empty ones: toString prints "null" only for absent ones.
  std::optional<Params> params;
  std::shared_ptr<User> user;
  std::shared_ptr<Hero> hero;
};

}  // namespace qv
