/*
 * Checks how the battle manager drives a GameObjective: which handler runs for the current turn
 * and phase, when a check keeps a phase open, and when the objective is destroyed. A recording
 * objective fills the handler tables and notes each call, and the tests set a turn and phase, call
 * the manager and compare the notes. The answer of the one check handler is set from outside, so a
 * test can play through the possible results.
 */
#include "game/objective/GameObjective.h"

#include <gtest/gtest.h>

#include "../BattleFixture.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

// Records which handler ran; the check of turn 1's "equip" answers with whatever is set.
class RecordingObjective : public GameObjective {
 public:
  // The tables are keyed by turn and then by phase. Turns 1 and 2 get prepare and progress
  // handlers for three phases, but only "equip" of turn 1 gets a check, so other phases show what
  // happens without one.
  RecordingObjective() {
    for (int turn : {1, 2})
      for (const char* phase : {"draw", "equip", "attack"}) {
        const std::string name = std::to_string(turn) + " " + phase;
        // The name is captured by value because the loop's string is gone by the time the handler
        // runs.
        preparation[turn][phase] = [this, name](const auto&) { ran.push_back("prepare " + name); };
        progressHandlers[turn][phase] = [this, name](const auto&) { ran.push_back("progress " + name); };
      }
    objectives[1]["equip"] = [this](const auto& table) {
      ran.push_back(table ? "check with the table" : "check without a table");
      return answer;
    };
  }
  // Counts before passing the call on, so that a second destruction would show up as 2.
  void destroy() override {
    ++destroyed;
    GameObjective::destroy();
  }

  Names ran;
  // Empty stands for a handler that gives no result, which differs from a result that passes.
  std::optional<CheckResult> answer;
  int destroyed = 0;
};

class GameObjectiveTest : public test::BattleTest {
 protected:
  GameObjectiveTest() {
    startBattle(false);
    turn(1);
  }
  // Each call makes a new objective with its counters at zero. The test keeps its own pointer, so
  // the counters can still be read after the manager has let the objective go.
  void install() {
    objective = std::make_shared<RecordingObjective>();
    manager->setObjective(objective);
  }
  // Collects the messages of alerts only, in window order, and passes over windows of other types.
  std::vector<std::string> alerts() {
    std::vector<std::string> messages;
    for (const auto& window : WindowManager::windows())
      if (auto alert = std::dynamic_pointer_cast<AlertWindow>(window)) messages.push_back(alert->message());
    return messages;
  }
  std::shared_ptr<RecordingObjective> objective;
};

// "dismiss" and turn 5 have no entries in the tables, and the hooks must then do nothing.
TEST_F(GameObjectiveTest, EachHookRunsTheHandlerOfTheCurrentTurnAndPhase) {
  install();
  struct Case {
    int turn;
    const char* phase;
    Names ran;
  };
  const std::vector<Case> cases = {
      {1, "draw", {"prepare 1 draw", "progress 1 draw"}},
      {2, "attack", {"prepare 2 attack", "progress 2 attack"}},
      {2, "dismiss", {}},
      {5, "draw", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.turn) + " " + c.phase);
    phase(c.turn, c.phase, 1);
    // Cleared after the phase is set, so that only the calls below are counted, whatever setting
    // the phase may have run.
    objective->ran.clear();
    manager->prepareObjective();
    manager->progressObjective();
    EXPECT_TRUE(manager->checkObjectives()) << "no check handler: the phase may end";
    EXPECT_EQ(objective->ran, c.ran);
  }
}

TEST_F(GameObjectiveTest, ProgressFollowsOnlyThePlayersOwnOpenPhase) {
  install();
  struct Case {
    const char* name;
    int moveLock;
    bool ended;
    Names ran;
  };
  // A moveLock of 1 is the player's own phase and 0 the opponent's. The turn and phase are the
  // same in all rows, so only the lock and the ended state can make the difference.
  const std::vector<Case> cases = {
      {"the player's phase", 1, false, {"progress 1 attack"}},
      {"the opponent's phase", 0, false, {}},
      {"the player's phase once ended", 1, true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    phase(1, "attack", c.moveLock);
    if (c.ended) {
      // "attack" has no check, so the phase ends at once and its progress handler must stay silent
      // afterwards.
      EXPECT_TRUE(manager->endCurrenPhaseAndCheckObjectives());
    }
    objective->ran.clear();
    manager->progressObjective();
    EXPECT_EQ(objective->ran, c.ran);
  }
}

// It takes both a failure and a message to hold the phase. The message is shown whenever there is
// one, even with a pass.
TEST_F(GameObjectiveTest, ACheckHoldsThePhaseOnlyWithAMessage) {
  install();
  struct Case {
    const char* name;
    std::optional<GameObjective::CheckResult> answer;
    bool ends;
    Names alerts;
  };
  const std::vector<Case> cases = {
      {"no result", std::nullopt, true, {}},
      {"a pass", GameObjective::CheckResult{true, ""}, true, {}},
      // Kept as it stands: a failure without a message lets the phase end.
      {"a failure without a message", GameObjective::CheckResult{false, ""}, true, {}},
      {"a failure with a message",
       GameObjective::CheckResult{false, "Draw three cards."},
       false,
       {"Draw three cards."}},
      {"a pass with a message", GameObjective::CheckResult{true, "Well done."}, true, {"Well done."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    phase(1, "equip", 1);
    objective->answer = c.answer;
    EXPECT_EQ(manager->endCurrenPhaseAndCheckObjectives(), c.ends);
    EXPECT_EQ(manager->phaseEnded(), c.ends);
    EXPECT_EQ(alerts(), c.alerts);
    // The alerts are closed and given a second to go away, so that the next row counts only its
    // own.
    for (const auto& window : WindowManager::windows()) window->close();
    advanceMs(1000);
  }
  // The phase stays open after the first press, so the second one runs the check again and adds a
  // second alert.
  objective->answer = GameObjective::CheckResult{false, "Equip a card."};
  phase(1, "equip", 1);
  manager->endCurrenPhaseAndCheckObjectives();
  manager->endCurrenPhaseAndCheckObjectives();
  EXPECT_EQ(alerts(), (Names{"Equip a card.", "Equip a card."})) << "each press explains again";
  EXPECT_FALSE(manager->phaseEnded());
  EXPECT_EQ(objective->ran.back(), "check with the table");
}

// install() is not called here, so there is nothing to ask and the phase simply ends.
TEST_F(GameObjectiveTest, WithoutAnObjectiveProceedEndsThePhase) {
  phase(1, "equip", 1);
  EXPECT_TRUE(manager->endCurrenPhaseAndCheckObjectives());
  EXPECT_TRUE(manager->phaseEnded());
}

TEST_F(GameObjectiveTest, ANewFinderOrTheBattlesEndDestroysTheObjectiveOnce) {
  install();
  manager->setFinder(std::make_shared<GameFinder>());
  EXPECT_EQ(manager->objective(), nullptr);
  EXPECT_EQ(objective->destroyed, 1);
  // From here on the pointer means a new objective, and its count starts again at 0.
  install();
  manager->endGame(Json::object());
  EXPECT_EQ(objective->destroyed, 1);
  EXPECT_EQ(manager->objective(), nullptr);
  manager->endGame(Json::object());
  EXPECT_EQ(objective->destroyed, 1) << "a second end finds no objective";
}

}  // namespace
}  // namespace qv
