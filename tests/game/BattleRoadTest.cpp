/*
 * Drives a running battle manager and loader through pushed server messages, advanced timers and
 * replies held back until the test gives them, then looks at the section, the phase and what was
 * sent. The longest test is a table of cases, where `run` brings a situation about and `check`
 * states what must hold after it. The cases share one fixture, so the loop clears sections,
 * windows, game, finder and recordings before each. The other tests cover the parameters of the
 * loading calls, the answers owed for collisions, and a section change refused on leaving the
 * table.
 */
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "game/finder/ChallengeFinder.h"
#include "game/finder/SimpleFinders.h"
#include "game/manager/BattleViewEvent.h"
#include "game/records/Hero.h"
#include "platform/log/Log.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

// The road into and out of a battle under real timing: what the loader and the sync call keep
// must not outlive the game or the phase they were for.
class BattleRoadTest : public test::LoaderTest {
 protected:
  // The last test installs a sink that writes to a vector on its own stack. Taking the sink away
  // here covers an early return from a failed ASSERT too, so that no later log line reaches a dead
  // vector.
  ~BattleRoadTest() override { Log::setSink(nullptr); }

  // A challenge whose level gap asks first, found and counted down to the question.
  std::shared_ptr<ChallengeFinder> challengeAtTheLevelQuestion() {
    // Level 10 against the rival's 20 is a gap of 10, well past the four levels a challenge
    // accepts without asking.
    manager->setBattleHero(manager->setHero(Json{{"id", 7}, {"level", 10}}));
    auto challenge = std::make_shared<ChallengeFinder>(
        ChallengeFinder::Config{.opponentUserId = 3, .opponentUserName = "Rival", .initiating = true},
        manager, loader);
    manager->setFinder(challenge);
    challenge->find();
    push("opponentHeroChange", {{"hero", {{"id", 9}, {"user_id", 3}, {"level", 20}}}});
    push("gameFound", {{"opponent", {{"name", "Rival's hero"}, {"level", 20}}}});
    challenge->readyToLoad();  // the page's avatar pictures are in
    // The whole countdown, 3 to 0, takes 4000 ms; the question comes up only when it is over.
    advanceMs(4000);
    return challenge;
  }
  // The battle at the hero's draw phase of turn 2, its sync call out and unanswered.
  void syncOutInALaterDrawPhase() {
    // The return type must stay void, because gtest's fatal ASSERT macros return without a value.
    startBattle();
    toLaterOwnDrawPhase();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls.front().procedure, "play.gameSync");
  }
  std::string section() const { return SectionManager::sectionName(); }
};

// The splash needs both sides ready: `readyToLoad` speaks for the player, the server's `startGame`
// for the opponent. The first three cases leave one of these behind from a dropped game and check
// that it does not count for the next. The others hold back the answer to `play.gameSync` and vary
// what happens before it arrives.
TEST_F(BattleRoadTest, ReadinessAndSyncRepliesNeverOutliveTheirGameOrPhase) {
  const struct Case {
    const char* name;
    std::function<void()> run;
    std::function<void()> check;
  } cases[] = {
      {"a challenge cancelled at the level question, then a training battle started by the server",
       [this] {
         // The challenge has already called `readyToLoad`, so the player's side is ready when it
         // is cancelled. If that lasted, the `startGame` below would open the splash before the
         // training finder has its pictures.
         auto challenge = challengeAtTheLevelQuestion();
         ASSERT_TRUE(challenge->confirmWindow());
         advanceMs(1000);
         clickOn(*challenge->confirmWindow()->cancelButton());
         EXPECT_EQ(manager->finder(), nullptr);
         advanceMs(100);  // back on the play page
         manager->setFinder(std::make_shared<AiFinder>(manager, loader));
         push("startGame");
         advanceMs(20);
       },
       [this] {
         EXPECT_NE(section(), "GameSplash") << "the splash waits for the training's own pictures";
         EXPECT_TRUE(loader->opponentReady());
         // The training finder now reports its own readiness, which is the one half still lacking,
         // and the splash opens.
         finder = manager->finder();
         finder->readyToLoad();
         advanceMs(20);
         EXPECT_EQ(section(), "GameSplash");
       }},
      {"a found game whose search the server's create wait cancelled",
       [this] {
         found();
         finder->readyToLoad();
         push("gameCanceled");
         // The finder was ready before the cancel. Its replacement never reports ready, so
         // `startGame` supplies the opponent's half alone.
         finder->stop();
         manager->setFinder(std::make_shared<GameFinder>(manager, loader));
         push("startGame");
         advanceMs(20);
       },
       [this] { EXPECT_NE(section(), "GameSplash"); }},
      {"a start from the server for a game then given up",
       [this] {
         // The mirror of the case before: here the opponent's readiness is the leftover, and the
         // second finder supplies only the player's.
         found();
         push("startGame");
         manager->endGame(Json::object());
         found();
         advanceMs(20);
       },
       [this] {
         EXPECT_FALSE(loader->opponentReady()) << "the new finder starts with neither side ready";
         finder->readyToLoad();
         advanceMs(20);
         EXPECT_NE(section(), "GameSplash");
       }},
      {"a sync reply held back while the server moved on to the next phase",
       [this] {
         syncOutInALaterDrawPhase();
         phase(2, "equip", 1);
         // Empties the recorded events, so that the check sees only what the late reply causes.
         takeEvents();
         reply({{"hand", Json::array()}});
       },
       [this] {
         EXPECT_EQ(manager->phase(), "equip") << "the late reply does not bring back the draw phase";
         EXPECT_TRUE(table->syncs.empty());
         EXPECT_EQ(takeEvents(), Names{});
       }},
      {"a sync reply held back across the opponent's later draw phase",
       [this] {
         syncOutInALaterDrawPhase();
         // The third argument tells whose phase it is: 1 for the hero, 0 for the opponent. The
         // reply then lands in a phase that is again called "draw", so comparing phase names alone
         // would let it through and hand the turn back to the hero.
         phase(2, "dismiss", 0);
         turn(3);
         phase(3, "draw", 0);
         reply({{"hand", Json::array()}});
       },
       [this] {
         EXPECT_EQ(manager->phase(), "draw");
         EXPECT_FALSE(manager->yourTurn()) << "the opponent's draw phase stays theirs";
         EXPECT_TRUE(table->syncs.empty());
       }},
      {"a sync failure held back while the server moved on",
       [this] {
         syncOutInALaterDrawPhase();
         phase(2, "equip", 1);
         failCall();
       },
       [this] {
         EXPECT_TRUE(manager->gameRunning()) << "a failure of an earlier phase's sync ends nothing";
         EXPECT_EQ(leaveGames(), 0);
       }},
      {"a sync reply with no newer phase",
       [this] {
         // The counterpart to the cases above: time passes but the phase stays, and the reply must
         // reach the table once. Without it, a manager that dropped all sync replies would pass.
         syncOutInALaterDrawPhase();
         advanceMs(500);
         reply({{"hand", Json::array()}});
       },
       [this] {
         EXPECT_EQ(manager->phase(), "draw");
         EXPECT_TRUE(manager->yourTurn());
         EXPECT_EQ(table->syncs.size(), 1u);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SectionManager::resetForTesting();
    WindowManager::resetForTesting();
    manager->endGame(Json::object());
    manager->removeFinder();
    // The recordings are emptied after the old game and finder are gone, so nothing from the
    // clean-up is counted as the case's own.
    calls.clear();
    table->syncs.clear();
    c.run();
    c.check();
  }
}

TEST_F(BattleRoadTest, TheLoadingCallsSendNoParameters) {
  toSplash();
  // With no calls recorded the loop below would check nothing and still pass.
  ASSERT_FALSE(calls.empty());
  for (const auto& call : calls) EXPECT_TRUE(call.params.is_null()) << call.procedure;
}

// Each collision owes the server one `readyForCollecting`, and `updateStats` settles one that is
// still owed. `commands()` hands over the names sent since it was last asked, so each expectation
// covers only the step before it.
TEST_F(BattleRoadTest, BackToBackCollisionsAreEachAnsweredWhenTheirDisplayCloses) {
  int closed = 0;
  auto closes =
      manager->on(BattleViewEvent::ON_COLLISION_DISPLAY_CLOSED, [&closed](BattleViewEvent&) { ++closed; });
  const Json stats = {{"hero", {{"scaleHp", 24}, {"scaleMaxHp", 30}, {"scaleMaxEp", 7}}},
                      {"opponent", {{"scaleHp", 20}, {"scaleMaxHp", 28}, {"scaleMaxEp", 5}}}};
  startBattle();
  commands();
  push("collideCards", {{"combos", Json::array()}});
  push("collideCards", {{"combos", Json::array()}});  // replaces the first display, which runs on
  manager->readyForCollecting();                      // the first display has closed
  EXPECT_EQ(commands(), Names{"readyForCollecting"});
  manager->readyForCollecting();  // the second
  EXPECT_EQ(commands(), Names{"readyForCollecting"});
  manager->readyForCollecting();  // nothing more is due
  EXPECT_EQ(commands(), Names{});
  push("updateStats", stats);
  EXPECT_EQ(closed, 0) << "nothing still due: no display is closed by the stats";

  // The server collects the first before either display closed: the second still gets its answer.
  push("collideCards", {{"combos", Json::array()}});
  push("collideCards", {{"combos", Json::array()}});
  push("updateStats", stats);
  EXPECT_EQ(closed, 0) << "the second collision's display goes on";
  // Two answers were owed and the stats settled one, so two closing displays send a single
  // command.
  manager->readyForCollecting();
  manager->readyForCollecting();
  EXPECT_EQ(commands(), Names{"readyForCollecting"});
  push("updateStats", stats);
  EXPECT_EQ(closed, 0);
}

TEST_F(BattleRoadTest, ARefusedSectionChangeOnLeavingTheTableIsReported) {
  std::vector<std::string> warnings;
  Log::setSink([&warnings](Log::Level, std::string_view line) {
    // Other log lines are let pass so that the count stays exact. The text is copied because a
    // string_view need not outlive the call.
    if (line.starts_with("server log:")) warnings.emplace_back(line);
  });
  startBattle();
  // No time is advanced after this, so the move is still pending when `terminateGame` asks for its
  // own change of section.
  SectionManager::moveToSection("GameSplash");  // a change still under way
  manager->terminateGame();
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0], "server log: exit table: the change to PlayPage was refused");
  EXPECT_EQ(section(), "GameSplash") << "the player stays where they are";
}

}  // namespace
}  // namespace qv
