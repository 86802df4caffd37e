#pragma once

#include <functional>
#include <string>

#include "core/router/ServiceRegistry.h"
#include "game/service/PlayMessage.h"
#include "platform/value/Json.h"

namespace qv {

// The service class of the server's "play" controller: the commands of matchmaking and battle,
// the battle's remote calls, and the handlers of every "play" push. Each push is decoded into its
// typed message here and handed to the battle manager, the current finder or its window; nothing
// past this class reads a push's raw data.
class Play {
 public:
  static constexpr const char* FULL_NAME = "quarvyn.service.Play";

  using Outlet = std::function<void(const Json& body)>;
  using Reply = std::function<void(const Json& data)>;
  using Failure = std::function<void(const Json& result)>;
  using Caller = std::function<void(const std::string& procedure, const Json& params, Reply, Failure)>;

  Play() = delete;

  // The handler table the router reaches under FULL_NAME.
  static ServiceHandlers handlers();
  // Hands one decoded push to its receiver.
  static void dispatch(const play::Message& message);

  // A "play" command: {type, command, data}, with no data key when there is no payload.
  static void command(const std::string& name, const Json& payload = Json());
  // A body sent as it stands (the finders' actions).
  static void send(const Json& body);
  // A remote call; failure covers both a failed reply and a lost call.
  static void call(const std::string& procedure, const Json& params, Reply success, Failure failure = {});

  static void acceptChallenge(int opponentUserId);
  static void cancelChallenge(int opponentUserId);
  static void reportHeroChange(int heroId);
  static void doneInitialLoading();
  static void donePhase(const Json& cards, const Json& combos);
  static void readyForCollecting();
  static void surrender();
  static void leaveGame();
  // The moves carry the names the opponent's table uses (mirrored by the caller).
  static void reportDrawCard(const Json& card, DeckId deck, const play::TurnInfo& turnInfo);
  static void reportMoveCard(const Json& card, ZoneId fromZone, ZoneId toZone,
                             const play::TurnInfo& turnInfo);
  static void reportSwapCard(const Json& card, ZoneId fromZone, const Json& card2, ZoneId toZone,
                             const play::TurnInfo& turnInfo);
  static void reportZoomCard(const Json& card, const play::TurnInfo& turnInfo);
  static void reportPauseGame(bool paused);

  // Where commands and calls go; by default the application's connection. Tests and tools
  // install their own; an empty function puts the default back.
  static void setOutlet(Outlet outlet);
  static void setCaller(Caller caller);
  static bool callsRedirected();
};

}  // namespace qv
