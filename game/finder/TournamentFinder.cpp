/*
 * Takes a tournament match from the server's call through search and countdown to the request for
 * the game. The ids stored by the call identify the match in both the find and the stop message,
 * so they must survive until those are sent. Because the finder outlives a match, reset clears
 * flags and ids for the next one.
 */
#include "game/finder/TournamentFinder.h"

#include "core/section/PageNames.h"
#include "game/finder/GameFinderEvent.h"
#include "game/manager/BattleWindowOwner.h"
#include "game/manager/GameManager.h"
#include "game/service/Play.h"
#include "game/service/PlayMessage.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

TournamentFinder::TournamentFinder(std::shared_ptr<GameManager> manager, std::shared_ptr<GameLoader> loader)
    : GameFinder(std::move(manager), std::move(loader)) {
  returnToPageName = PageNames::kTournamentPage;
  victoryWindowClass = defeatWindowClass = "BattleEndWithRewardWindow";
  groupChatName = "@tournament";
}

Json TournamentFinder::matchData() const {
  return {{"heroId", heroId}, {"opponentUserId", opponentUserId}, {"tournamentMatchId", tournamentMatchId}};
}

// The ids are stored before the notice, so its listeners can already read the new match.
void TournamentFinder::promptRequest(const Json& data) {
  levelCategoryId = play::intIn(data, "levelCategoryId");
  tournamentMatchId = play::intIn(data, "tournamentMatchId");
  opponentUserId = play::intIn(data, "opponentUserId");
  heroId = play::intIn(data, "heroId");
  GameFinderEvent event(GameFinderEvent::ON_GAME_AVAILABLE);
  dispatchEvent(event);
  // A repeated call updates the ids but does not stack a second window.
  if (requestWindow_ && !requestWindow_->closed()) return;
  auto owner = BattleWindowOwner::find("tournament call");
  requestWindow_ = owner ? owner->openTournamentCall("tournament_page_call_description")
                         : MsgManager::info(ClipUtil::languageText("tournament_page_call_description"));
}

void TournamentFinder::closeRequestWindow() {
  // Emptying the member first means the closing finds no window held here.
  if (auto window = std::exchange(requestWindow_, nullptr); window && !window->closed()) window->close();
}

void TournamentFinder::find(const Params& params) {
  // Keeps a second call from sending the request twice.
  if (searching) return;
  Play::send({{"action", "play.tournament:find"}, {"data", matchData()}});
  GameFinder::find(params);
}

void TournamentFinder::stop() {
  // Must precede the next line: matchData reads the ids that are zeroed there.
  Play::send({{"action", "play.tournament:stop"}, {"data", matchData()}});
  heroId = opponentUserId = tournamentMatchId = 0;
  stopCountdown();
  returnToPlayPage();
  GameFinder::stop();
}

std::optional<std::string> TournamentFinder::pageName() const {
  if (searching) return std::string(PageNames::kTournamentGamePage);
  return std::nullopt;
}

void TournamentFinder::gameFound(const Json& data) {
  if (stopped) return;
  GameFinder::gameFound(data);
  if (auto manager = gameManager()) manager->turnTimerEnabled = true;
  startCountdown();
  // Called right away, without the wait for the opponent's pictures that QuickGame makes.
  readyToLoad();
}

void TournamentFinder::onCountdownComplete() {
  // The create request is a body of its type alone.
  Play::send({{"type", "play.tournament:createTournamentGame"}});
  // With found cleared, a later cancel or drop no longer stops the finder or warns the player.
  reset();
}

// Shared by cancel and drop; without a found game there is no opponent to lose, so nothing is
// stopped or shown.
void TournamentFinder::opponentGone() {
  if (!found) return;
  stop();
  MsgManager::warn(ClipUtil::languageText("tournament_finder_other_player_drop"));
}

void TournamentFinder::gameCanceled(const Json& data) {
  opponentGone();
  GameFinder::gameCanceled(data);
}

void TournamentFinder::gameDropped(const Json& data) {
  opponentGone();
  GameFinder::gameDropped(data);
}

void TournamentFinder::disqualified(const Json&) {
  closeRequestWindow();
  if (searching || found) stop();
  // Runs even without a search, so a call that was not yet answered is forgotten too. Coming
  // before the event, it makes matchAvailable false for the listeners.
  reset();
  GameFinderEvent event(GameFinderEvent::ON_DISQUALIFY);
  dispatchEvent(event);
  MsgManager::warn(ClipUtil::languageText("tournament_finder_disqualified"));
}

void TournamentFinder::disqualifiedOponent(const Json&) {
  closeRequestWindow();
  // If the player had not started on the match, closing the call window is enough and no warning
  // appears.
  if (!searching && !found) return;
  stop();
  MsgManager::warn(ClipUtil::languageText("tournament_finder_disqualified_opponent"));
}

void TournamentFinder::reset() {
  found = stopped = searching = false;
  heroId = opponentUserId = tournamentMatchId = 0;
  // Also ends a countdown still running, which would otherwise ask for a game whose match is
  // forgotten.
  stopCountdown();
}

}  // namespace qv
