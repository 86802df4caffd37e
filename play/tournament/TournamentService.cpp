/*
 * Connects the server's tournament pushes to the client: handlers maps each push name to a
 * function that raises a game event, calls the tournament finder or opens a notice window. The
 * subscribe and unsubscribe commands are sent separately, and building the map sends nothing.
 */
#include "play/tournament/TournamentService.h"

#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "game/finder/TournamentFinder.h"
#include "game/manager/GameManager.h"
#include "play/common/ControllerCommand.h"
#include "play/tournament/TournamentCallWindow.h"

namespace qv {

namespace {
// The finder is looked up when a push arrives, not when the table is built, so it may be created
// later. A push that comes while there is none is dropped.
ServiceHandler toFinder(void (TournamentFinder::*handle)(const Json&)) {
  return [handle](const Json& data) {
    if (auto finder = AppManager::managers().get<TournamentFinder>()) ((*finder).*handle)(data);
  };
}

ServiceHandler notice(const char* contentCode) {
  return [contentCode](const Json&) { TournamentCallWindow::open(contentCode); };
}
}  // namespace

void TournamentService::subscribe() {
  sayControllerCommand("play.tournament:subscribe");
}

void TournamentService::unsubscribe() {
  sayControllerCommand("play.tournament:unsubscribe");
}

ServiceHandlers TournamentService::handlers() {
  return {{"updateStats",
           [](const Json& data) {
             auto manager = AppManager::managers().get<GameManager>();
             if (!manager) return;
             // A payload that isn't an object becomes empty parameters, so listeners still get the
             // event.
             GameEvent event(GameEvent::ON_UPDATE_TOURNAMENT_STATUS.name(),
                             Params::fromJson(data.is_object() ? data : Json::object()));
             manager->dispatchEvent(event);
           }},
          {"requestToJoinGame", toFinder(&TournamentFinder::promptRequest)},
          {"disqualified", toFinder(&TournamentFinder::disqualified)},
          {"disqualifiedOponent", toFinder(&TournamentFinder::disqualifiedOponent)},
          {"reportTournamentStarted", notice("tournament_report_start")},
          {"reportTournamentFinished", notice("tournament_report_finish")},
          {"reportTournamentRewarded", notice("tournament_report_reward")}};
}

}  // namespace qv
