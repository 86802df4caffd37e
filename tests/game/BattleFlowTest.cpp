/*
 * Pushes server messages into the battle manager in a fixed order and compares what comes out:
 * events, commands, remote calls, windows and the zones of the board. Time moves by advanceMs(),
 * mostly to one millisecond or one step before a limit and then onto it, so each limit is checked
 * from both sides. Because the fixture's lists keep growing, many steps first clear sent or take
 * the events, and a check made after commands() or takeEvents() sees only what came later. The
 * last test follows the board through one long battle, in which each step builds on the zones left
 * by the step before.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "game/board/BoardEvent.h"
#include "game/card/Card.h"
#include "game/card/HeroCard.h"
#include "game/manager/BattleViewEvent.h"
#include "game/records/Hero.h"
#include "platform/display/SimpleButton.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

class BattleFlowTest : public test::BattleTest {};

// Follows one turn from loading to collecting, with each list taken between steps so that a
// misplaced event shows up in the step that raised it.
TEST_F(BattleFlowTest, AWholeTurnRaisesItsEventsInOrder) {
  startBattle();
  EXPECT_EQ(takeEvents(), (Names{"onStartGame"}));
  EXPECT_EQ(commands(), (Names{"doneInitialLoading"}));
  EXPECT_TRUE(manager->waitingWindowOpen()) << "the table waits for the server's first phase";

  turn(1);
  phase(1, "draw", 1);
  // The double space is an empty phase name: the manager closes the phase before the first one
  // too, and that has no name and is not ours.
  EXPECT_EQ(takeEvents(), (Names{"onTurnChange 1", "onPhaseEnd  theirs", "onPlayerChange draw mine",
                                 "onPhaseChange draw mine", "onPhaseStart draw mine"}));
  EXPECT_FALSE(manager->waitingWindowOpen());
  EXPECT_EQ(manager->decks().currentDrawLimit, 5) << "the first draw fills the hand";

  // The clock ticks every 250 ms and the first tick carries 0, so the tick carrying 80 is the
  // 81st: 81 * 250 = 20250 ms. One millisecond earlier the phase is still open.
  advanceMs(20249);
  EXPECT_FALSE(manager->phaseEnded());
  advanceMs(1);
  EXPECT_TRUE(manager->phaseEnded()) << "the tick carrying 80 ends the phase, 20.25 s in";
  EXPECT_EQ(manager->phaseTime(), 81);
  EXPECT_EQ(takeEvents(), (Names{"onPhaseEnd draw mine"}));
  // Ending the phase sends nothing by itself; proceedPhase() sends donePhase with the zones as
  // given, and a null combos argument stays in the message as null.
  manager->proceedPhase({{"hand", {"c1", "c2"}}}, nullptr);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], (Json{{"type", "play"},
                           {"command", "donePhase"},
                           {"data", {{"cards", {{"hand", {"c1", "c2"}}}}, {"combos", nullptr}}}}));
  sent.clear();

  // The opponent's phase arrives while ours is open: ours ends first, and nothing is reported
  // for a phase the local player does not move in.
  phase(1, "equip", 1);
  // Drops the events of the equip phase, so that the next list begins with its end.
  takeEvents();
  phase(1, "attack", 0);
  EXPECT_EQ(takeEvents(), (Names{"onPhaseEnd equip mine", "onPlayerChange attack theirs",
                                 "onPhaseChange attack theirs", "onPhaseStart attack theirs"}));
  // Ending the opponent's phase still raises onPhaseEnd, seen first in the list after the stats,
  // but proceedPhase() sends no donePhase for it.
  manager->endCurrentPhase();
  manager->proceedPhase({{"play", Json::array()}}, nullptr);
  EXPECT_TRUE(commands().empty());

  push("collideCards", {{"combos", Json::array()}});
  manager->readyForCollecting();
  EXPECT_EQ(commands(), (Names{"readyForCollecting"}));
  // Each difference is counted from the values before: health 30 to 24 is -6 and 28 to 20 is -8,
  // while the hero's energy maximum of 6 to 7 is +1 and the opponent's 5 stays, giving 0.
  push(
      "updateStats",
      {{"hero", {{"scaleHp", 24}, {"scaleMaxHp", 30}, {"scaleMaxEp", 7}, {"handSlots", 5}, {"drawCards", 2}}},
       {"opponent", {{"scaleHp", 20}, {"scaleMaxHp", 28}, {"scaleMaxEp", 5}}}});
  // Energy is announced twice on each side: before onCollectCards with the change, and after it
  // once more with a difference of 0.
  EXPECT_EQ(takeEvents(),
            (Names{"onPhaseEnd attack theirs", "onCollideCards", "onTakeDamage 24/30 -6",
                   "onUpdateHeroMana 7/7 1", "onInflictDamage 20/28 -8", "onUpdateOpponentMana 5/5 0",
                   "onCollectCards", "onUpdateHeroMana 7/7 0", "onUpdateOpponentMana 5/5 0"}));
  // The costs are the whole list of cards in play: 7 - (2 + 3) = 2. The last number stays 0
  // although the energy left has dropped.
  manager->updateHeroMana({2, 3});
  EXPECT_EQ(takeEvents(), (Names{"onUpdateHeroMana 2/7 0"})) << "the energy recount: 7 less the costs";
}

// The turn banner names whose turn it is: the defender's own phases in the opponent's turn
// (its draw, its defence) never tell it "Your move".
TEST_F(BattleFlowTest, TheTurnBannerBelongsToTheTurnsAttacker) {
  std::vector<std::string> banners;
  auto shown = manager->on(BattleViewEvent::ON_TURN_MESSAGE,
                           [&](BattleViewEvent& e) { banners.push_back(e.header + ": " + e.text); });
  startBattle();
  // The turn's lock of 0 makes Grukk the attacker. The phases that follow pass the move back and
  // forth, and those with lock 1 are the hero's own draw and defence inside Grukk's turn.
  turn(1, 0);
  phase(1, "draw", 0);
  phase(1, "draw", 1);
  phase(1, "equip", 0);
  phase(1, "defense", 1);
  turn(2, 1);
  phase(2, "draw", 1);
  // The pushes above came with no time between them; the banners are counted only after this
  // second has passed.
  advanceMs(1000);
  ASSERT_EQ(banners.size(), 4u) << "one for each change of the moving player, and the second turn's own";
  for (std::size_t i = 0; i < banners.size(); ++i)
    EXPECT_EQ(banners[i], i < 2 ? "Turn 1: Grukk moves" : "Turn 2: Your move against Grukk") << i;
}

// A server that collected without waiting closes the display, and nothing answers it late.
TEST_F(BattleFlowTest, ACollisionCollectedWithoutAnAnswerClosesItsDisplayUnanswered) {
  startBattle();
  // Drops doneInitialLoading, so that the empty list at the end speaks for the collision alone.
  sent.clear();
  int closes = 0;
  auto closed =
      manager->on(BattleViewEvent::ON_COLLISION_DISPLAY_CLOSED, [&](BattleViewEvent&) { ++closes; });
  push("collideCards", {{"combos", Json::array()}});
  // The stats arrive before readyForCollecting() was called, so it is this push that closes the
  // display, and it does so once.
  push("updateStats", {{"hero", {{"scaleHp", 24}, {"scaleMaxHp", 30}, {"scaleMaxEp", 7}}},
                       {"opponent", {{"scaleHp", 20}, {"scaleMaxHp", 28}, {"scaleMaxEp", 5}}}});
  EXPECT_EQ(closes, 1);
  // A player's answer coming after the close must not reach the server, which has already
  // collected.
  manager->readyForCollecting();
  EXPECT_TRUE(commands().empty());
}

// Two limits follow each other: 3000 ms from the end of the own phase until the window opens, then
// 120 steps of one second until the manager leaves the battle.
TEST_F(BattleFlowTest, TheWaitingWindowOpensAfterThreeSecondsAndGivesUpAfterItsCountdown) {
  startBattle();
  turn(1);
  phase(1, "draw", 1);
  manager->endCurrentPhase();
  advanceMs(2999);
  EXPECT_FALSE(manager->waitingWindowOpen());
  advanceMs(1);
  EXPECT_TRUE(manager->waitingWindowOpen());
  // The window is reached as the topmost modal one, so the cast fails if anything else lies above
  // it.
  auto box = std::dynamic_pointer_cast<ProgressWindow>(WindowManager::topModalWindow());
  ASSERT_TRUE(box);
  advanceMs(1000);
  EXPECT_TRUE(box->progressMode()) << "the countdown fills the bar";
  EXPECT_EQ(box->heading(), "Waiting for your opponent ...") << "not the download heading";
  sent.clear();
  takeEvents();
  // With the second already passed this makes 119 steps, one short of the end; the next second is
  // the 120th.
  advanceMs(118 * 1000);
  EXPECT_TRUE(manager->gameRunning());
  advanceMs(1000);
  EXPECT_FALSE(manager->gameRunning()) << "120 steps later the battle is given up";
  EXPECT_TRUE(manager->gameTerminated());
  // Giving up sends leaveGame and raises onEndGame without waiting for a result from the server.
  EXPECT_EQ(commands(), (Names{"leaveGame"}));
  EXPECT_EQ(takeEvents(), (Names{"onEndGame"}));
  // More than three seconds pass, enough for a leftover timer to open the window again if the end
  // had not stopped it.
  advanceMs(10000);
  EXPECT_FALSE(manager->waitingWindowOpen()) << "no window opens again after the end";
}

// The sync is asked for only when a draw phase has the lock and is not the battle's first. The
// three draw phases here cover the first one, one without the lock, and one that meets both
// conditions.
TEST_F(BattleFlowTest, ALaterDrawPhaseWaitsForTheSyncReply) {
  startBattle();
  turn(1);
  phase(1, "draw", 1);
  EXPECT_TRUE(calls.empty()) << "the first draw phase applies at once";
  phase(1, "dismiss", 0);
  turn(2);
  phase(2, "draw", 0);
  EXPECT_TRUE(calls.empty()) << "a draw phase without the lock never synchronises";
  phase(2, "equip", 1);
  turn(3);
  takeEvents();
  // The running phase is ended at once, but the new one is not entered: phase() still gives equip
  // and no onPhaseChange is raised until the reply is in.
  phase(3, "draw", 1);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls.front().procedure, "play.gameSync");
  EXPECT_EQ(manager->phase(), "equip") << "the phase waits for the reply";
  EXPECT_EQ(takeEvents(), (Names{"onPhaseEnd equip mine"}));

  advanceMs(3000);
  EXPECT_TRUE(manager->waitingWindowOpen()) << "a slow reply opens the waiting window";
  // The reply does three things at once: it closes the waiting window, hands the zones to the
  // table and lets the held draw phase begin.
  reply({{"opponentHand", Json::array()}});
  EXPECT_FALSE(manager->waitingWindowOpen());
  EXPECT_EQ(table->syncs.size(), 1u);
  EXPECT_EQ(manager->phase(), "draw");
  // The limit is now the hero's drawCards of 2, where the first draw used the 5 hand slots.
  EXPECT_EQ(manager->decks().currentDrawLimit, 2) << "later turns draw the hero's cards to draw";
}

TEST_F(BattleFlowTest, AFailedSyncEndsTheBattle) {
  startBattle();
  toLaterOwnDrawPhase();
  // The commands of loading are dropped, leaving only what the failure sends.
  sent.clear();
  failCall();
  EXPECT_TRUE(manager->gameTerminated());
  EXPECT_EQ(commands(), (Names{"leaveGame"}));
  // The held draw phase is never applied, so the phase before it remains.
  EXPECT_EQ(manager->phase(), "equip");
}

TEST_F(BattleFlowTest, ADisconnectionKeepsThePhaseTimeAndTheRenewalResumesIt) {
  auto connection = Connection::create({.host = "127.0.0.1"});
  ServerLink::setConnection(connection);
  // The fixture's manager was made before ServerLink had a connection, so another is made and
  // initialised now that it has one. The fixture's event lists still listen to the first manager,
  // and this test reads the state directly instead.
  manager = GameManager::create();
  AppManager::managers().set<GameManager>(manager);
  manager->init();
  startBattle();
  turn(1);
  phase(1, "draw", 1);
  // 41 ticks carry 0 to 40 and leave the phase time at 41, the value the next tick will carry.
  advanceMs(41 * 250);
  EXPECT_EQ(manager->phaseTime(), 41) << "the last tick before the loss carried 40";
  // The loss and the renewal are dispatched by hand on a connection that is never opened; the
  // manager only needs to hear the events.
  ConnectionEvent lost(ConnectionEvent::ON_DISCONNECT);
  connection->dispatchEvent(lost);
  // A minute is far more than the phase has left, so a clock that went on running would have ended
  // it.
  advanceMs(60000);
  EXPECT_EQ(manager->phaseTime(), 41);
  ConnectionEvent renewed(ConnectionEvent::ON_SESSION_RENEWED);
  connection->dispatchEvent(renewed);
  // The count goes on from 41: 39 ticks carry 41 to 79, and the one after them carries 80 and ends
  // the phase.
  advanceMs(39 * 250);
  EXPECT_FALSE(manager->phaseEnded());
  advanceMs(250);
  EXPECT_TRUE(manager->phaseEnded()) << "the 40th tick after the renewal carries 80";

  // A window closed by a disconnection opens again 3 s after the renewal, with a full countdown.
  advanceMs(3000);
  ASSERT_TRUE(manager->waitingWindowOpen());
  // The loss closes the window at once, and the renewal does not bring it back directly: the three
  // seconds are counted anew.
  connection->dispatchEvent(lost);
  EXPECT_FALSE(manager->waitingWindowOpen());
  connection->dispatchEvent(renewed);
  advanceMs(2999);
  EXPECT_FALSE(manager->waitingWindowOpen());
  advanceMs(1);
  EXPECT_TRUE(manager->waitingWindowOpen());
  // One step short of the 120 that would give the battle up.
  advanceMs(119 * 1000);
  EXPECT_TRUE(manager->gameRunning());
  // ServerLink outlives the test and the fixture does not reset it, so the connection is taken out
  // here before another test makes its manager.
  ServerLink::resetForTesting();
}

// Local and opponent pauses each open a window of their own. The clock and the rendering come back
// only when the last window is gone, whoever resumed first.
TEST_F(BattleFlowTest, ThePhaseClockWaitsUntilNoPauseWindowIsLeft) {
  startBattle();
  turn(1);
  phase(1, "draw", 1);
  sent.clear();
  manager->pauseGame(true);
  // Read before commands(), which empties the list. State 1 means paused and 0 resumed.
  EXPECT_EQ(sent.back()["data"], (Json{{"state", 1}}));
  EXPECT_EQ(commands(), (Names{"reportPauseGame"}));
  EXPECT_FALSE(table->rendering);
  push("opponentPauseGame", {{"state", 1}});
  EXPECT_EQ(manager->pauseWindowsOpen(), 2u);
  advanceMs(1000);
  // The state comes as a string this time, and must count as a resume just like the number 0.
  push("opponentPauseGame", {{"state", "0"}});
  advanceMs(1000);
  EXPECT_EQ(manager->pauseWindowsOpen(), 1u) << "the opponent's resume closes only the latest window";
  EXPECT_FALSE(manager->phaseClockRunning()) << "the local pause window is still shown";
  EXPECT_FALSE(table->rendering);
  EXPECT_TRUE(commands().empty()) << "the opponent's resume is not reported back";
  // onResumeGame is raised for the opponent's resume even though the clock still stands, so a
  // listener cannot take it to mean that play goes on.
  EXPECT_EQ(takeEvents().back(), "onResumeGame");

  // The opponent's window has closed, which leaves the local one on top.
  auto local = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
  ASSERT_NE(local, nullptr);
  // The button stands for the player's own resume, so unlike the opponent's it is reported, with
  // state 0.
  clickOn(*local->okButton());
  advanceMs(1000);
  EXPECT_EQ(manager->pauseWindowsOpen(), 0u);
  EXPECT_EQ(sent.back()["data"], (Json{{"state", 0}})) << "the local resume is reported";
  EXPECT_TRUE(manager->phaseClockRunning());
  EXPECT_TRUE(table->rendering);
}

// Every case surrenders, yet only two count: the decision rests on the result the server names,
// not on the call to surrender().
TEST_F(BattleFlowTest, SurrenderAndTheResultCountBattles) {
  struct Case {
    const char* result;
    bool counts;
  };
  const Case cases[] = {{"finish", true}, {"surrender", true}, {"timeout", false}, {"cheat", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    // Each round begins a new battle in the same manager. The count carries over from round to
    // round, so it is read afresh before each result.
    startBattle();
    sent.clear();
    const int before = manager->successfullGameCount();
    manager->surrender();
    EXPECT_EQ(commands(), (Names{"surrender"}));
    push("loseGame", {{"gameResult", c.result}});
    EXPECT_FALSE(manager->gameRunning());
    EXPECT_TRUE(manager->switches.suppressHotkeys);
    EXPECT_EQ(manager->successfullGameCount(), before + (c.counts ? 1 : 0));
    // The collecting answer is tried after the end, when it must send nothing.
    manager->readyForCollecting();
    EXPECT_TRUE(commands().empty()) << "a display the end closed answers nothing";
  }
}

// A move is dropped only when both its turn and its phase differ from the current ones, here turn
// 2 and attack. One match is enough, and so is a move that says nothing about its turn.
TEST_F(BattleFlowTest, StaleOpponentMovesAreDropped) {
  startBattle();
  turn(2);
  phase(2, "attack", 0);
  struct Case {
    Json turnInfo;
    bool relayed;
  };
  const Case cases[] = {
      {{{"turn", 1}, {"phase", "attack"}}, true},  // another turn, this phase
      {{{"turn", 2}, {"phase", "equip"}}, true},   // this turn, another phase
      {{{"turn", 1}, {"phase", "equip"}}, false},  // both differ: stale
      {nullptr, true},                             // no turn information
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.turnInfo.dump());
    // All cases run in one battle, so the list must be emptied before each.
    relayed.clear();
    // Card o1 was never drawn in this battle: the relay depends on the turn information and on
    // known zones, not on the board holding the card.
    Json data = {{"card", {{"uid", "o1"}}}, {"fromZone", "heroHand"}, {"toZone", "heroPlay"}};
    // For the null case the key is left out altogether, not sent with a null value.
    if (!c.turnInfo.is_null()) data["turnInfo"] = c.turnInfo;
    push("opponentMoveCard", data);
    EXPECT_EQ(relayed.size(), c.relayed ? 1u : 0u);
  }
}

// The zone and deck names must go out exactly as passed in, and each report must carry the turn
// and phase at the time of the call.
TEST_F(BattleFlowTest, MoveReportsCarryTheMirroredNamesAndTheTurn) {
  startBattle();
  turn(2);
  phase(2, "equip", 1);
  sent.clear();
  // One card has a code and the other only a uid, to show that a report carries the card's data as
  // it was given, with no fields filled in.
  Card card(Json{{"uid", "c7"}, {"code", "fireball"}});
  Card back(Json{{"uid", "c3"}});
  manager->reportDrawCard(card, DeckId::OpponentCollector);
  manager->reportMoveCard(card, zones::kOpponentHand, zones::kOpponentBuff);
  manager->reportSwapCard(card, zones::kOpponentHand, back, zones::kOpponentBuff);
  manager->reportZoomCard(card);
  const Json turnInfo = {{"turn", 2}, {"phase", "equip"}};
  const Json cardData = {{"uid", "c7"}, {"code", "fireball"}};
  const std::vector<Json> expected = {
      {{"type", "play"},
       {"command", "reportDrawCard"},
       {"data", {{"card", cardData}, {"deck", "opponentCollectorDeck"}, {"turnInfo", turnInfo}}}},
      {{"type", "play"},
       {"command", "reportMoveCard"},
       {"data",
        {{"card", cardData},
         {"fromZone", "opponentHand"},
         {"toZone", "opponentBuff"},
         {"turnInfo", turnInfo}}}},
      {{"type", "play"},
       {"command", "reportSwapCard"},
       {"data",
        {{"card", cardData},
         {"fromZone", "opponentHand"},
         {"card2", {{"uid", "c3"}}},
         {"toZone", "opponentBuff"},
         {"turnInfo", turnInfo}}}},
      {{"type", "play"},
       {"command", "reportZoomCard"},
       {"data", {{"card", cardData}, {"turnInfo", turnInfo}}}}};
  // Comparing the whole list checks the order too, and that no report sends a second command.
  EXPECT_EQ(sent, expected);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Compares two ways to clear up: setFinder() resets the battle and its heroes but keeps the count
// of battles, while reset() drops the heroes as they are.
TEST_F(BattleFlowTest, TheNextFinderCleansTheBattleAndSignOutForgetsTheHeroes) {
  startBattle();
  turn(3);
  phase(3, "attack", 1);
  // Rage and calmness are given values other than 0, since the zeros checked below would otherwise
  // prove nothing.
  push("changeTurn", {{"turn", 4}, {"moveLock", 1}, {"rage", 2}, {"calmness", 1}});
  push("winGame", {{"gameResult", "finish"}});
  ASSERT_GT(LogManager::length(), 0u);
  // This shared pointer keeps the record alive after the manager has let go of it, which the last
  // check needs.
  auto hero = manager->hero();
  // Set by hand to a value that differs from the full 30, so the reset becomes visible.
  hero->currentHp = 3;
  manager->setFinder(std::make_shared<GameFinder>(manager, nullptr));
  // These are the values of a manager with no battle: turn 1, an empty phase name and a lock of
  // -1, which is neither side's.
  EXPECT_EQ(manager->turn(), 1);
  EXPECT_EQ(manager->phase(), "");
  EXPECT_EQ(manager->moveLock(), -1);
  EXPECT_EQ(manager->rage(), 0);
  EXPECT_EQ(manager->calmness(), 0);
  EXPECT_FALSE(manager->shouldSync());
  EXPECT_FALSE(manager->switches.suppressHotkeys);
  EXPECT_EQ(LogManager::length(), 0u) << "the log is read on the result screen, then cleared";
  EXPECT_EQ(hero->currentHp, 30) << "the heroes' battle counters are reset";
  EXPECT_EQ(manager->successfullGameCount(), 1) << "the count of the run survives";

  // Adds a second hero, so that reset() has to empty the whole list and not just the current one.
  manager->setHero(Json{{"id", 5}, {"name", "Kept"}});
  hero->currentHp = 7;
  manager->reset();
  EXPECT_EQ(manager->hero(), nullptr);
  EXPECT_TRUE(manager->heroList().empty());
  EXPECT_EQ(hero->currentHp, 7) << "sign-out forgets the heroes without resetting them";
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

using Uids = std::vector<std::string>;

// The uids of a zone as the battle manager's board holds them.
Uids uidsIn(const GameManager& manager, const char* name) {
  Uids list;
  // The name must be one that ZoneId::parse() knows, since its result is dereferenced without a
  // check. The uids come in the order the zone holds them.
  for (const auto& card : manager.board().cards(*ZoneId::parse(name))) list.push_back(card->uid);
  return list;
}

// The cost defaults to 0, so a row in a later push can name a card without repeating what it
// costs.
Json cardRow(const std::string& uid, int cost = 0) {
  return {{"uid", uid}, {"cost_ep", cost}};
}

// One battle is followed push by push. The zones are checked after each step, and the list of
// board events is compared once at the end, so a step added in between must be added to that list
// as well.
TEST_F(BattleFlowTest, TheBoardFollowsEveryPushBeforeItsEvents) {
  auto zone = [this](const char* name) { return uidsIn(*manager, name); };
  auto card = [](const std::string& uid, int cost = 0) { return cardRow(uid, cost); };
  Uids changes;
  std::vector<Subscription> boardListeners;
  auto listenToBoard = [&] {
    for (auto type : {BoardEvent::ON_CARD_DRAWN, BoardEvent::ON_CARD_MOVED, BoardEvent::ON_CARDS_SWAPPED,
                      BoardEvent::ON_CARD_REMOVED, BoardEvent::ON_ENERGY_CHANGED})
      boardListeners.push_back(manager->on(type, [&changes](BoardEvent& e) {
        // A swap names only its first card, and an energy change adds the new amount, as in
        // "onBoardEnergyChanged 3".
        std::string text = e.type();
        if (e.card) text += " " + e.card->uid;
        if (e.type() == BoardEvent::ON_ENERGY_CHANGED) text += " " + std::to_string(e.energy);
        changes.push_back(text);
      }));
  };
  startBattle();
  // The hero card has to be in the decks before setUpBoard(), which places it in the hero's
  // special zone. The board listeners are added after that, so the setup itself leaves no entry in
  // changes.
  manager->decks().heroCard =
      std::make_shared<HeroCard>(Json{{"uid", "hero1"}, {"hero", true}, {"cost_ep", 1}});
  manager->setUpBoard();
  listenToBoard();
  EXPECT_EQ(zone("heroSpecial"), (Uids{"hero1"}));
  EXPECT_EQ(manager->board().slots(Side::Hero).hand, 5);

  turn(1, 0);
  phase(1, "draw", 0);
  // Whichever deck the card comes from, it lands in the opponent's hand. The cost of 2 given here
  // is what playing o1 takes later.
  push("opponentDrawCard", {{"card", card("o1", 2)}, {"deck", "randomDeck"}});
  push("opponentDrawCard", {{"card", card("o2", 1)}, {"deck", "opponentCollectorDeck"}});
  EXPECT_EQ(zone("opponentHand"), (Uids{"o1", "o2"}));

  // The board has the move when the relayed move is heard.
  Uids seenOnRelay;
  // Reads the zone from inside the relayed event, which is what proves the order: a board updated
  // afterwards would still show an empty play zone.
  auto relayListener = manager->on(OpponentEvent::ON_OPPONENT_MOVE_CARD,
                                   [&](OpponentEvent&) { seenOnRelay = zone("opponentPlay"); });
  phase(1, "attack", 0);
  // This row gives a cost of 0, yet the energy falls by 2, from 5 to 3: the cost counted is that
  // of the card drawn earlier.
  push("opponentMoveCard", {{"card", card("o1")}, {"fromZone", "opponentHand"}, {"toZone", "opponentPlay"}});
  EXPECT_EQ(zone("opponentHand"), (Uids{"o2"}));
  EXPECT_EQ(zone("opponentPlay"), (Uids{"o1"}));
  EXPECT_EQ(seenOnRelay, (Uids{"o1"}));
  EXPECT_EQ(manager->opponent()->currentEp, 3) << "5 less the played card's 2";

  // A zone the model does not know is refused at the edge: nothing moves, nothing is relayed.
  relayed.clear();
  push("opponentMoveCard", {{"card", card("o2")}, {"fromZone", "opponentHand"}, {"toZone", "opponentTable"}});
  EXPECT_TRUE(relayed.empty());
  EXPECT_EQ(zone("opponentHand"), (Uids{"o2"}));

  phase(1, "equip", 0);
  // Moving o2 to the buff zone leaves the energy alone although it was drawn with a cost of 1; no
  // energy event follows this move in the list.
  push("opponentMoveCard", {{"card", card("o2")}, {"fromZone", "opponentHand"}, {"toZone", "opponentBuff"}});
  push("opponentDrawCard", {{"card", card("o3")}, {"deck", "randomDeck"}});
  // Card o3 goes from the hand to the buff zone and o2 takes the way back, so each zone keeps one
  // card.
  push("opponentSwapCard", {{"card", card("o3")},
                            {"fromZone", "opponentHand"},
                            {"card2", card("o2")},
                            {"toZone", "opponentBuff"}});
  EXPECT_EQ(zone("opponentHand"), (Uids{"o2"}));
  EXPECT_EQ(zone("opponentBuff"), (Uids{"o3"}));

  // The local player's reports move the hero's side under the mirrored names.
  Card drawn(Json{{"uid", "h1"}, {"cost_ep", 4}});
  manager->reportDrawCard(drawn, DeckId::Random);
  // The names say opponent, but the board turns them round: the card leaves the hero's hand for
  // heroPlay.
  manager->reportMoveCard(drawn, zones::kOpponentHand, zones::kOpponentPlay);
  EXPECT_EQ(zone("heroPlay"), (Uids{"h1"}));
  EXPECT_EQ(manager->hero()->currentEp, 2) << "6 less the card's 4";

  // The stats push: slots, then the lists of each side.
  push("updateStats", {{"hero", {{"scaleMaxEp", 6}, {"handSlots", 4}, {"collect", {"h1"}}}},
                       {"opponent", {{"scaleMaxEp", 5}, {"tohand", {"o3"}}, {"towait", {"o1"}}}}});
  EXPECT_TRUE(zone("heroPlay").empty());
  EXPECT_EQ(zone("heroSpecial"), (Uids{"hero1"}));
  EXPECT_EQ(zone("opponentHand"), (Uids{"o2", "o3"}));
  EXPECT_EQ(zone("opponentWait"), (Uids{"o1"}));
  EXPECT_EQ(manager->board().slots(Side::Hero).hand, 4);
  EXPECT_EQ(manager->hero()->currentEp, 6);

  // The dismiss phase's end sends both sides' dismissed cards to the random deck.
  phase(1, "dismiss", 0);
  push("opponentMoveCard",
       {{"card", card("o2")}, {"fromZone", "opponentHand"}, {"toZone", "opponentDismiss"}});
  EXPECT_EQ(zone("opponentDismiss"), (Uids{"o2"}));
  turn(2, 1);
  // This draw phase still waits for its sync reply, but the dismiss phase has already ended, so o2
  // is gone before the reply comes.
  phase(2, "draw", 1);
  EXPECT_TRUE(zone("opponentDismiss").empty());

  // A later draw phase takes the zones of the sync reply.
  ASSERT_EQ(calls.size(), 1u);
  // The reply is compared with the board: o3 is in both and raises nothing, o1 is missing from the
  // wait list and is removed, and o9 is new and counts as drawn.
  reply({{"hand", {card("o3"), card("o9")}}, {"play", Json::array()}, {"wait", Json::array()}});
  EXPECT_EQ(zone("opponentHand"), (Uids{"o3", "o9"}));
  EXPECT_TRUE(zone("opponentWait").empty());

  // The order within a step matters as well: a card's move comes before the energy change it
  // causes, and for the stats all card changes come before both energy changes.
  EXPECT_EQ(
      changes,
      (Uids{"onBoardCardDrawn o1", "onBoardCardDrawn o2", "onBoardCardMoved o1", "onBoardEnergyChanged 3",
            "onBoardCardMoved o2", "onBoardCardDrawn o3", "onBoardCardsSwapped o3", "onBoardCardDrawn h1",
            "onBoardCardMoved h1", "onBoardEnergyChanged 2", "onBoardCardRemoved h1", "onBoardCardMoved o3",
            "onBoardCardMoved o1", "onBoardEnergyChanged 6", "onBoardEnergyChanged 5", "onBoardCardMoved o2",
            "onBoardCardRemoved o2", "onBoardCardRemoved o1", "onBoardCardDrawn o9"}));
}

}  // namespace
}  // namespace qv
