/*
 * Carries the play traffic between client and server in both directions. Incoming pushes enter
 * through the table from handlers(), are decoded into a typed message and dispatched to the
 * Receiver overload for that type, which passes them to the game manager, a finder or a window
 * owner. Outgoing commands are built by command() and leave through send(), while calls that
 * expect a reply go through call(). An outlet and a caller, kept as process-wide state, can each
 * take the place of the network route and stay in force until replaced.
 */
#include "game/service/Play.h"

#include <set>

#include "assets/images/ImageLibrary.h"
#include "core/app/AppManager.h"
#include "core/net/Connection.h"
#include "core/net/Rpc.h"
#include "core/net/ServerLink.h"
#include "game/finder/ChallengeFinder.h"
#include "game/finder/QuickGame.h"
#include "game/finder/TournamentFinder.h"
#include "game/manager/BattleWindowOwner.h"
#include "game/manager/GameManager.h"
#include "game/records/Hero.h"
#include "platform/log/FailureBoundary.h"
#include "platform/log/Log.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// The replacement for the connection, created empty on first use; send() tests it before each
// message.
Play::Outlet& outlet() {
  static Play::Outlet current;
  return current;
}

// The replacement for Rpc, kept in the same way but set independently, so commands and calls can
// be redirected separately.
Play::Caller& caller() {
  static Play::Caller current;
  return current;
}

// Looked up afresh on each use, so no handler holds on to a manager; null when none is registered.
std::shared_ptr<GameManager> manager() {
  return AppManager::managers().get<GameManager>();
}

// The finder the battle manager currently holds. Handlers that need a particular kind cast the
// result and do nothing when another kind is active.
std::shared_ptr<GameFinder> currentFinder() {
  auto battle = manager();
  return battle ? battle->finder() : nullptr;
}

// The battle's own pushes act only while a battle runs; outside one they are logged and dropped.
std::shared_ptr<GameManager> runningBattle(const char* push) {
  // Callers must test the result: null covers both a missing manager and a manager whose game is
  // not running.
  auto battle = manager();
  if (battle && battle->gameRunning()) return battle;
  Log::info(std::string("play: ") + push + " outside a battle is dropped");
  return nullptr;
}

// The pushes that open a window of their own; the battle's and the finders' act only in their
// battle or search, which no one has before signing in.
bool announcement(const std::string& push) {
  // Names listed here are refused before sign-in by handlers(). A new push that opens a window
  // without needing a battle or search belongs in this set.
  static const std::set<std::string> names = {"levelUp",          "newAchievement",   "completeQuest",
                                              "completeCampaign", "remindToRegister", "challengeByPlayer"};
  return names.count(push) > 0;
}

// A push that a live connection delivers before its sign-in belongs to no session of ours.
bool beforeSignIn() {
  // With no connection, or one that is not connected, this is false, so pushes fed in by other
  // means are not held back.
  auto connection = ServerLink::connection();
  return connection && connection->connected() && !connection->signedIn();
}

// Taken from the manager registry and not from the battle manager, so quick game pushes arrive
// even while another finder is the current one.
std::shared_ptr<QuickGame> quickGameFinder() {
  return std::dynamic_pointer_cast<QuickGame>(AppManager::managers().get<QuickGame>());
}

// Opens a window once its picture is in the image library (at once without a library).
void afterImage(const std::string& image, std::function<void()> open) {
  auto library = AppManager::managers().get<ImageLibrary>();
  // An empty path has nothing to load, so the window opens immediately, before this function
  // returns.
  if (!library || image.empty()) {
    open();
    return;
  }
  // From here the library holds the callback, which may run after the push has been handled; it
  // must therefore own whatever it uses.
  library->loadImage(image, std::move(open));
}

// One overload per message type, chosen by std::visit, which does not compile if an alternative
// has no match. Each handler tests its finder, manager or window owner first, so a push that finds
// no receiver has no effect.
struct Receiver {
  void operator()(const play::GameAvailable& m) const {
    if (auto finder = quickGameFinder()) finder->notifyGameAvailable(m.data);
  }
  void operator()(const play::GameAvailableExpire& m) const {
    if (auto finder = quickGameFinder()) finder->notifyGameAvailableExpire(m.data);
  }
  void operator()(const play::QuickGameExpandSearch& m) const {
    if (auto finder = quickGameFinder()) finder->quickGameExpandSearch(m.data);
  }
  void operator()(const play::QuickGameStop&) const {
    if (auto finder = quickGameFinder()) finder->quickGameStop();
  }
  void operator()(const play::ChallengeByPlayer& m) const {
    auto tournament = std::dynamic_pointer_cast<TournamentFinder>(currentFinder());
    // A tournament search, or a game already found by it, outranks a challenge: the challenger's
    // data is sent back as "challengedPlayerBusy" and no window opens.
    if (tournament && (tournament->searching || tournament->found)) {
      Play::command("challengedPlayerBusy", m.data);
      return;
    }
    if (auto owner = BattleWindowOwner::find("challenge")) owner->challengeByPlayer(m.userName, m.userId);
  }
  void operator()(const play::ChallengedPlayerBusy&) const {
    MsgManager::warn(ClipUtil::languageText("challanged_player_busy"));
    // The warning is shown in any case; only an active challenge search is told that the player is
    // busy.
    if (auto challenge = std::dynamic_pointer_cast<ChallengeFinder>(currentFinder())) challenge->playerBusy();
  }
  void operator()(const play::ExplainLevelLock&) const {
    MsgManager::warn(ClipUtil::languageText("explain_level_lock"));
  }
  void operator()(const play::OpponentHeroChange& m) const {
    // An id of 0 names no player and passes the check below. With opponentUserId 5, an id of 7 is
    // ignored, while 5 or 0 goes on.
    auto challenge = std::dynamic_pointer_cast<ChallengeFinder>(currentFinder());
    // Another player's hero is no news of this challenge's opponent.
    if (challenge && m.userId != 0 && m.userId != challenge->opponentUserId) return;
    // The manager gets the hero even when no challenge search is active; the finder follows only
    // if there is one.
    if (auto battle = manager()) battle->setChallengeOpponentHero(m.hero);
    if (challenge) challenge->opponentHeroChange(m.hero, m.userId);
  }
  void operator()(const play::GameFound& m) const {
    if (auto finder = currentFinder()) finder->gameFound(m.data);
  }
  void operator()(const play::GameNotFound& m) const {
    if (auto finder = currentFinder()) finder->gameNotFound(m.data);
  }
  void operator()(const play::GameCanceled& m) const {
    auto finder = currentFinder();
    if (!finder) return;
    // The finder hears of every cancellation, but the declined-challenge window follows only when
    // a challenger was involved.
    finder->gameCanceled(m.data);
    if (!m.withChallenger) return;
    if (auto owner = BattleWindowOwner::find("declined challenge"))
      owner->declineChallenge(m.userName, m.userId);
  }
  void operator()(const play::GameDropped& m) const {
    if (auto finder = currentFinder()) finder->gameDropped(m.data);
  }
  void operator()(const play::StartGame&) const {
    // Uses manager() instead of runningBattle(), so the push gets through while no battle is
    // running.
    if (auto battle = manager()) battle->startGame();
  }
  void operator()(const play::ChangeTurn& m) const {
    if (auto battle = runningBattle("changeTurn")) battle->changeTurn(m.turn, m.moveLock, m.rage, m.calmness);
  }
  void operator()(const play::ChangePhase& m) const {
    if (auto battle = runningBattle("changePhase"))
      battle->changePhase(m.turn, m.phase, m.moveLock, m.calmness);
  }
  // Nothing to do on this push, but std::visit still needs the overload.
  void operator()(const play::SyncPhase&) const {}
  void operator()(const play::CollideCards& m) const {
    if (auto battle = runningBattle("collideCards")) battle->collideCards(m.combos);
  }
  void operator()(const play::UpdateStats& m) const {
    if (auto battle = runningBattle("updateStats")) battle->updateStats(m);
  }
  void operator()(const play::WinGame& m) const {
    if (auto battle = runningBattle("winGame")) battle->winGame(m.data);
  }
  void operator()(const play::LoseGame& m) const {
    if (auto battle = runningBattle("loseGame")) battle->loseGame(m.data);
  }
  void operator()(const play::OpponentDrawCard& m) const {
    if (auto battle = runningBattle("opponentDrawCard")) battle->opponentDrawCard(m.card, m.deck, m.turnInfo);
  }
  void operator()(const play::OpponentMoveCard& m) const {
    if (auto battle = runningBattle("opponentMoveCard"))
      battle->opponentMoveCard(m.card, m.fromZone, m.toZone, m.turnInfo);
  }
  void operator()(const play::OpponentSwapCard& m) const {
    // Cards and zones alternate in the argument order: card goes with fromZone and card2 with
    // toZone. reportSwapCard() sends its pairs in the same order.
    if (auto battle = runningBattle("opponentSwapCard"))
      battle->opponentSwapCard(m.card, m.fromZone, m.card2, m.toZone, m.turnInfo);
  }
  void operator()(const play::Refused& m) const {
    // A refused push changes no game state; its name and reason only go to the server log.
    MsgManager::serverLog("Refused play push " + m.push + ": " + m.reason);
  }
  void operator()(const play::OpponentPauseGame& m) const {
    if (auto battle = runningBattle("opponentPauseGame")) battle->opponentPauseGame(m.paused);
  }
  void operator()(const play::RemindToRegister&) const {
    if (auto owner = BattleWindowOwner::find("registration reminder")) owner->openFastRegistration();
  }
  void operator()(const play::LevelUp& m) const {
    auto battle = manager();
    // The hero takes the new stats before the window opens, so both show the same level.
    if (battle && battle->hero()) battle->hero()->setData(m.stats);
    // The window belongs to the battle that raised the level (its table, up to its result); in the
    // lobby the hero is updated and nothing opens over the page.
    if (battle && battle->table()) {
      if (auto owner = BattleWindowOwner::find("level up")) owner->openLevelUp(m.stats);
    } else
      Log::info("play: levelUp outside a battle updates the hero only");
  }
  void operator()(const play::NewAchievement& m) const {
    // The parameters are copied into the callback because the message may be gone by the time the
    // picture has loaded.
    afterImage(m.image, [params = m.params] {
      if (auto owner = BattleWindowOwner::find("achievement")) owner->openAchievement(params);
    });
  }
  void operator()(const play::CompleteQuest& m) const {
    auto battle = manager();
    // Each quest in the push asks for its own window; the hero passed along is null without a
    // manager.
    for (const auto& quest : m.quests)
      if (auto owner = BattleWindowOwner::find("quest complete"))
        owner->openQuestComplete(quest, battle ? battle->hero() : nullptr);
  }
  void operator()(const play::CompleteCampaign& m) const {
    afterImage(m.image, [params = m.params] {
      // The manager is looked up inside the callback, so the window gets the hero as held when it
      // opens, not when the push came in.
      auto battle = manager();
      if (auto owner = BattleWindowOwner::find("campaign complete"))
        owner->openCampaignComplete(params, battle ? battle->hero() : nullptr);
    });
  }
};
}  // namespace

// Builds one handler for each known push name. Each keeps its own copy of the name, since the
// handlers outlive the loop.
ServiceHandlers Play::handlers() {
  ServiceHandlers table;
  for (const auto& name : play::pushNames())
    table[name] = [name](const Json& data) {
      // A handler that throws is reported like any failing listener, and the next push runs.
      FailureBoundary::run([&name] { return "play push " + name; },
                           [&] {
                             // Checked before decoding, and for announcements only; other pushes
                             // depend on the checks in their own Receiver overload.
                             if (announcement(name) && beforeSignIn()) {
                               Log::warn("play: " + name + " before the sign-in is dropped");
                               return;
                             }
                             // When decode() yields no message, the push ends here without
                             // reaching a Receiver.
                             if (auto message = play::decode(name, data)) dispatch(*message);
                           });
    };
  return table;
}

// Also an entry point for messages already decoded; it skips the sign-in check and the failure
// boundary, which belong to handlers().
void Play::dispatch(const play::Message& message) {
  std::visit(Receiver{}, message);
}

// Takes over all later sends; an empty replacement gives the connection its role back.
void Play::setOutlet(Outlet replacement) {
  outlet() = std::move(replacement);
}

// Takes over all later calls; an empty replacement leads them back to Rpc.
void Play::setCaller(Caller replacement) {
  caller() = std::move(replacement);
}

bool Play::callsRedirected() {
  return static_cast<bool>(caller());
}

void Play::send(const Json& body) {
  // A set outlet replaces the connection entirely, so nothing is sent twice. With neither outlet
  // nor connection the message is dropped without a log entry.
  if (outlet()) {
    outlet()(body);
    return;
  }
  if (auto connection = ServerLink::connection()) connection->say(body);
}

void Play::command(const std::string& name, const Json& payload) {
  Json body = {{"type", "play"}, {"command", name}};
  // A null payload leaves the "data" key out altogether instead of sending null.
  // reportPauseGame(true), by contrast, sends "data" as {"state": 1}.
  if (!payload.is_null()) body["data"] = payload;
  send(body);
}

void Play::call(const std::string& procedure, const Json& params, Reply success, Failure failure) {
  if (caller()) {
    // The replacement receives both callbacks and becomes responsible for invoking them.
    caller()(procedure, params, std::move(success), std::move(failure));
    return;
  }
  // The two outcomes hand over different parts of the event: success gets its data, failure its
  // params. Either callback may be empty, in which case that outcome is ignored.
  Rpc::execute({.procedure = procedure,
                .params = params,
                .success =
                    [success](RpcEvent& event) {
                      if (success) success(event.data);
                    },
                .fail =
                    [failure](RpcEvent& event) {
                      if (failure) failure(event.params);
                    }});
}

void Play::acceptChallenge(int opponentUserId) {
  command("acceptChallenge", {{"opponentUserId", opponentUserId}});
}

void Play::cancelChallenge(int opponentUserId) {
  command("cancelChallenge", {{"opponentUserId", opponentUserId}});
}

void Play::reportHeroChange(int heroId) {
  command("reportHeroChange", {{"heroId", heroId}});
}

void Play::doneInitialLoading() {
  command("doneInitialLoading");
}

void Play::donePhase(const Json& cards, const Json& combos) {
  // Sends the cards and the combos together in one command, so the server receives a phase's
  // result as a whole.
  command("donePhase", {{"cards", cards}, {"combos", combos}});
}

void Play::readyForCollecting() {
  command("readyForCollecting");
}

void Play::surrender() {
  command("surrender");
}

void Play::leaveGame() {
  command("leaveGame");
}

void Play::reportDrawCard(const Json& card, DeckId deck, const play::TurnInfo& turnInfo) {
  // The deck travels by name, not as the enum's number, and the turn info as JSON.
  command("reportDrawCard",
          {{"card", card}, {"deck", DeckNames::name(deck)}, {"turnInfo", turnInfo.toJson()}});
}

void Play::reportMoveCard(const Json& card, ZoneId fromZone, ZoneId toZone, const play::TurnInfo& turnInfo) {
  // Zones are sent by their wire names, so the text returned by wireName() is part of the
  // protocol.
  command("reportMoveCard", {{"card", card},
                             {"fromZone", fromZone.wireName()},
                             {"toZone", toZone.wireName()},
                             {"turnInfo", turnInfo.toJson()}});
}

void Play::reportSwapCard(const Json& card, ZoneId fromZone, const Json& card2, ZoneId toZone,
                          const play::TurnInfo& turnInfo) {
  command("reportSwapCard", {{"card", card},
                             {"fromZone", fromZone.wireName()},
                             {"card2", card2},
                             {"toZone", toZone.wireName()},
                             {"turnInfo", turnInfo.toJson()}});
}

void Play::reportZoomCard(const Json& card, const play::TurnInfo& turnInfo) {
  command("reportZoomCard", {{"card", card}, {"turnInfo", turnInfo.toJson()}});
}

void Play::reportPauseGame(bool paused) {
  // The flag goes out as the number 1 or 0 under "state", not as a JSON boolean.
  command("reportPauseGame", {{"state", paused ? 1 : 0}});
}

}  // namespace qv
