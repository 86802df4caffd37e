/*
 * Drives a GameManager step by step from a test's body: a push is routed at once, and what the
 * manager does in answer piles up in the lists sent, calls, events and relayed. These lists grow
 * until someone empties them, so a test takes or clears them before the step it wants to check.
 * startBattle() comes first, since it sets the finder, starts the game and hands over the table;
 * turn() and phase() then move the battle on. A remote call stays open until reply() or failCall()
 * settles it, which lets a test look at the manager while it waits.
 */
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Texts.h"
#include "core/app/AppManager.h"
#include "core/events/GameEvent.h"
#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "game/GameRegistration.h"
#include "game/deck/OpponentEvent.h"
#include "game/finder/GameFinder.h"
#include "game/finder/GameFinderEvent.h"
#include "game/log/LogManager.h"
#include "game/manager/BattleTable.h"
#include "game/manager/GameManager.h"
#include "game/service/Play.h"
#include "ui/controls/ControlTest.h"

namespace qv::test {

// A table that only records what the battle manager asks of it.
class RecordingTable : public BattleTable {
 public:
  void syncTable(const Json& zones) override { syncs.push_back(zones); }
  void suspendRendering() override { rendering = false; }
  void resumeRendering() override { rendering = true; }
  std::vector<Json> syncs;
  // A plain flag, not a count: after two suspends a single resume sets it back to true.
  bool rendering = true;
};

// The battle manager as the running client has it (the game layer's registrations, the play
// service behind the real router), with a scripted server: pushes go in through the router,
// commands and remote calls come out into lists, and each call waits for the test's reply.
class BattleTest : public ControlTest {
 protected:
  // Both continuations are kept, and the test picks the outcome by running one of them.
  struct PendingCall {
    std::string procedure;
    Json params;
    Play::Reply success;
    Play::Failure failure;
  };

  BattleTest() {
    // The application's managers are shared between tests, so each test begins by dropping the
    // last one's before registering its own.
    AppManager::resetForTesting();
    GameRegistration::install();
    router = std::make_unique<Router>(PushServices::registry());
    context().setTextSource(std::make_shared<JsonTexts>(battleTexts()));
    TextSource::setCurrent(std::make_shared<JsonTexts>(battleTexts()));
    // The outlet and the caller below capture this and are held by Play beyond the fixture's life,
    // which is why the destructor sets both to null.
    Play::setOutlet([this](const Json& body) { sent.push_back(body); });
    Play::setCaller(
        [this](const std::string& procedure, const Json& params, Play::Reply ok, Play::Failure no) {
          calls.push_back({procedure, params, std::move(ok), std::move(no)});
        });
    manager = GameManager::create();
    AppManager::managers().set<GameManager>(manager);
    manager->init();
    // Subscribed after init() and on this manager only: a test that replaces manager gets nothing
    // more in events or relayed unless it subscribes again.
    for (auto type :
         {GameEvent::ON_START_GAME, GameEvent::ON_TURN_CHANGE, GameEvent::ON_PLAYER_CHANGE,
          GameEvent::ON_PHASE_CHANGE, GameEvent::ON_PHASE_START, GameEvent::ON_PHASE_END,
          GameEvent::ON_COLLIDE_CARDS, GameEvent::ON_TAKE_DAMAGE, GameEvent::ON_INFLICT_DAMAGE,
          GameEvent::ON_UPDATE_HERO_MANA, GameEvent::ON_UPDATE_OPPONENT_MANA, GameEvent::ON_COLLECT_CARDS,
          GameEvent::ON_END_GAME, GameEvent::ON_PAUSE_GAME, GameEvent::ON_RESUME_GAME})
      listeners.push_back(manager->on(type, [this](GameEvent& e) { events.push_back(describe(e)); }));
    // A loop of its own because the handler takes another event class; only the type is kept, not
    // the card or the zones.
    for (auto type : {OpponentEvent::ON_OPPONENT_DRAW_CARD, OpponentEvent::ON_OPPONENT_MOVE_CARD,
                      OpponentEvent::ON_OPPONENT_SWAP_CARD})
      listeners.push_back(manager->on(type, [this](OpponentEvent& e) { relayed.push_back(e.type()); }));
  }
  ~BattleTest() override {
    Play::setOutlet(nullptr);
    Play::setCaller(nullptr);
    LogManager::clear();
    TextSource::setCurrent(nullptr);
    AppManager::resetForTesting();
  }

  // Turns an event into one comparable line, such as "onPhaseStart draw mine" or "onTakeDamage
  // 24/30 -6". An empty phase leaves two spaces, as in "onPhaseEnd  theirs"; types not listed here
  // give their name alone.
  static std::string describe(const GameEvent& e) {
    std::string text = e.type();
    if (e.type() == GameEvent::ON_PHASE_CHANGE || e.type() == GameEvent::ON_PHASE_START ||
        e.type() == GameEvent::ON_PHASE_END || e.type() == GameEvent::ON_PLAYER_CHANGE)
      text += " " + e.phase + (e.yourTurn ? " mine" : " theirs");
    if (e.type() == GameEvent::ON_TURN_CHANGE) text += " " + std::to_string(e.turn);
    if (e.type() == GameEvent::ON_TAKE_DAMAGE || e.type() == GameEvent::ON_INFLICT_DAMAGE)
      text += " " + std::to_string(e.hp) + "/" + std::to_string(e.maxHp) + " " + std::to_string(e.hpDiff);
    if (e.type() == GameEvent::ON_UPDATE_HERO_MANA || e.type() == GameEvent::ON_UPDATE_OPPONENT_MANA)
      text += " " + std::to_string(e.ep) + "/" + std::to_string(e.maxEp) + " " + std::to_string(e.epDiff);
    return text;
  }

  // A push as the server sends it, through the router and the registered play service.
  void push(const std::string& name, const Json& data = Json::object()) {
    router->route({{"type", "play"}, {"command", name}, {"data", data}});
  }
  // The commands sent since the last look.
  std::vector<std::string> commands() {
    std::vector<std::string> names;
    // A body without a command is listed by its action, or as an empty string when it has neither,
    // so nothing sent goes unnoticed.
    for (const auto& body : sent) names.push_back(body.value("command", body.value("action", "")));
    sent.clear();
    return names;
  }
  std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
  // Settles the oldest open call; there must be one. It is taken off the queue before its
  // continuation runs, so a call made from inside that continuation is queued cleanly behind the
  // rest.
  void reply(const Json& data) {
    auto call = std::move(calls.front());
    calls.pop_front();
    call.success(data);
  }
  void failCall() {
    auto call = std::move(calls.front());
    calls.pop_front();
    call.failure(Json::object());
  }

  // A battle found by a plain finder and started, with the table shown.
  void startBattle(bool clock = true) {
    finder = std::make_shared<GameFinder>();
    // Setting a finder also cleans up the battle before, so a test can call startBattle()
    // repeatedly.
    manager->setFinder(finder);
    // Tests count from these numbers: 30 and 28 health, 6 and 5 energy, 5 hand slots for the first
    // draw and 2 cards for later ones.
    push("gameFound", {{"enemy", {{"name", "Rival"}}},
                       {"favor", 1},
                       {"hero",
                        {{"id", 1},
                         {"name", "Aldric"},
                         {"hpTotal", 30},
                         {"epTotal", 6},
                         {"handSlots", 5},
                         {"drawCards", 2}}},
                       {"opponent", {{"id", 2}, {"name", "Grukk"}, {"hpTotal", 28}, {"epTotal", 5}}}});
    manager->turnTimerEnabled = clock;
    push("startGame");
    // The table is handed over before it is reported ready; the doneInitialLoading command is in
    // sent once both are done.
    manager->reportInitializedTable(table);
    manager->reportReadyTable();
  }
  // The hero's second draw phase (turn 2), whose sync call is out and waits for the test's answer.
  void toLaterOwnDrawPhase() {
    turn(1);
    phase(1, "draw", 1);
    // Equip stays the current phase for as long as the sync call of the next draw is unanswered.
    phase(1, "equip", 1);
    turn(2);
    phase(2, "draw", 1);
  }
  // A moveLock of 1 gives the turn to the local hero, 0 to the opponent. A phase carries its own
  // lock, so the hero can defend, with lock 1, inside a turn whose lock is 0.
  void turn(int number, int moveLock = 1) {
    push("changeTurn", {{"turn", number}, {"moveLock", moveLock}, {"rage", 0}, {"calmness", 0}});
  }
  void phase(int turn, const std::string& name, int moveLock) {
    push("changePhase", {{"turn", turn}, {"phase", name}, {"moveLock", moveLock}, {"calmness", 0}});
  }

  std::unique_ptr<Router> router;
  std::shared_ptr<GameManager> manager;
  std::shared_ptr<GameFinder> finder;
  // One table serves every battle of a test, so syncs adds up across startBattle() calls.
  std::shared_ptr<RecordingTable> table = std::make_shared<RecordingTable>();
  std::vector<Json> sent;
  std::deque<PendingCall> calls;
  std::vector<std::string> events;
  std::vector<std::string> relayed;
  std::vector<Subscription> listeners;
};

}  // namespace qv::test
