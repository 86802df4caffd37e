/*
 * Pushes malformed, oversized and mistimed messages at the battle manager and checks that it
 * refuses or repairs them without losing its state. Each test brings the manager to a known point,
 * sends its input through push() or as the reply to a waiting call, then reads the board, the
 * recorded table and the commands sent back. Refusals are counted through the log, whose sink the
 * fixture replaces. Lists that outlive a round, such as calls, reports and table->syncs, have to
 * be emptied between cases or the counts run on.
 */
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "game/RecordingWindowOwner.h"
#include "game/board/BoardBounds.h"
#include "game/card/Card.h"
#include "game/records/Hero.h"
#include "platform/log/Log.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/boxes/ScriptedLink.h"
#include "ui/skin/ClipUtil.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

// A table whose own rebuild fails on what it is handed.
class ThrowingTable : public test::RecordingTable {
 public:
  // Records the call before throwing, so a test can still see what was handed over.
  void syncTable(const Json& zones) override {
    RecordingTable::syncTable(zones);
    throw std::runtime_error("no such card on the table");
  }
};

// What a broken or hostile server sends during a battle, through the real router: nothing may
// crash, allocate from an unchecked count, stall the battle or act outside its state.
class HostilePushTest : public test::BattleTest {
 protected:
  HostilePushTest() {
    // Keeps only the lines that start with "server log:", so reports.size() counts reports to the
    // server and ignores other logging.
    Log::setSink([this](Log::Level, std::string_view line) {
      if (line.starts_with("server log:")) reports.emplace_back(line);
    });
  }
  ~HostilePushTest() override {
    // The sink captures this, so it has to go before the fixture does.
    Log::setSink(nullptr);
    test::RecordingWindowOwner::uninstall();
  }
  // Starts from a complete set of values and overwrites only the given ones, so a case differs
  // from a valid push in just the field it names.
  static Json side(const Json& values) {
    Json side = {{"scaleHp", 20},  {"scaleMaxHp", 30}, {"scaleMaxEp", 6},   {"buffSlots", 2},
                 {"handSlots", 5}, {"playSlots", 3},   {"dismissSlots", 2}, {"drawCards", 2}};
    side.update(values);
    return side;
  }
  void stats(const Json& hero, const Json& opponent = Json::object()) {
    push("updateStats", {{"hero", side(hero)}, {"opponent", side(opponent)}});
  }
  // Leaves exactly one call waiting, the one the test then answers with its resync reply.
  void syncOut() {
    toLaterOwnDrawPhase();
    ASSERT_EQ(calls.size(), 1u);
  }
  static std::string topMessage() {
    auto box = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
    return box ? box->message() : std::string();
  }
  std::vector<std::string> reports;
};

TEST_F(HostilePushTest, StatsPastTheirBoundsAreRefusedWholeAndTheBattleGoesOn) {
  using bounds::kMaxSlots;
  const struct {
    const char* name;
    // Laid over the defaults of side(). Rows that leave handSlots alone expect 5 whether or not
    // the push is applied, so for them the event and report counts decide.
    Json hero;
    bool applied;
    int handSlots;  // what the board holds afterwards
  } cases[] = {
      {"the hand at its bound", {{"handSlots", kMaxSlots}}, true, kMaxSlots},
      {"one slot past it", {{"handSlots", kMaxSlots + 1}}, false, 5},
      {"the largest int", {{"handSlots", 2147483647}}, false, 5},
      {"a negative count", {{"playSlots", -1}}, false, 5},
      {"a fraction", {{"handSlots", 4.7}}, true, 4},
      {"a numeric text", {{"handSlots", "6"}}, true, 6},
      {"a value of the wrong type", {{"handSlots", Json::array({1})}}, true, 0},
      {"hit points at the smallest int", {{"scaleHp", -2147483648LL}}, false, 5},
      {"an energy maximum of 1e300", {{"scaleMaxEp", 1e300}}, false, 5},
      {"a draw count past an int", {{"drawCards", 1e10}}, false, 5},
  };
  startBattle();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the hand back to 5 before every case, so a refused push shows as an unchanged 5 and not
    // as a leftover from the row before.
    stats({{"handSlots", 5}});
    takeEvents();
    reports.clear();
    stats(c.hero);
    // The board and the hero record must agree: 4.7 becomes 4 and "6" becomes 6 in both, while
    // 2147483647 leaves both at 5.
    EXPECT_EQ(manager->board().slots(Side::Hero).hand, c.handSlots);
    EXPECT_EQ(manager->hero()->currentHandSlots, c.handSlots);
    const auto heard = takeEvents();
    // onCollectCards is heard only when the stats were taken over, which tells an applied push
    // from a refused one.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "onCollectCards"), c.applied ? 1 : 0);
    EXPECT_EQ(reports.size(), c.applied ? 0u : 1u) << "a refusal is reported once";
  }
  EXPECT_TRUE(manager->gameRunning());
}

TEST_F(HostilePushTest, AFloodOfDrawsFillsAHandOnlyToWhatItCanHold) {
  startBattle();
  turn(1, 0);
  phase(1, "draw", 0);
  // Every uid is different, from o0 to o9999, so cards are turned away for want of room and not as
  // duplicates.
  for (int i = 0; i < 10000; ++i)
    push("opponentDrawCard", {{"card", {{"uid", "o" + std::to_string(i)}}}, {"deck", "randomDeck"}});
  EXPECT_EQ(manager->board().cards(zones::kOpponentHand).size(), std::size_t(bounds::kMaxZoneCards));
  EXPECT_EQ(relayed.size(), std::size_t(bounds::kMaxZoneCards));
  EXPECT_EQ(reports.size(), 1u) << "one report to the server for the whole flood";
}

TEST_F(HostilePushTest, AResyncWithOddOrUnknownCardsStillStartsTheDrawPhase) {
  for (bool throwing : {false, true}) {
    SCOPED_TRACE(throwing ? "the table's rebuild throws" : "the table rebuilds");
    // The table is replaced before startBattle(), so the battle runs with the throwing one from
    // its start.
    if (throwing) table = std::make_shared<ThrowingTable>();
    calls.clear();
    startBattle();
    syncOut();
    // Of the three hand entries the text is dropped and two records remain. In the first, uid 77
    // becomes the text "77" and hero 1 becomes true; play, not being a list, becomes an empty one.
    reply({{"hand", {{{"uid", 77}, {"hero", 1}, {"code", "unheard_of"}}, "not a card", {{"uid", "o1"}}}},
           {"play", "not a list"},
           {"specialCardPlayed", 1},
           {"collectionSize", 12}});
    EXPECT_EQ(manager->phase(), "draw") << "the draw phase starts";
    EXPECT_TRUE(manager->gameRunning());
    // Holds in both rounds, because the throwing table records its call first.
    ASSERT_EQ(table->syncs.size(), 1u);
    const Json& handed = table->syncs[0];
    ASSERT_TRUE(handed.contains("hand") && handed.contains("play"));
    EXPECT_EQ(handed["hand"].size(), 2u) << "card records only";
    EXPECT_EQ(handed["hand"][0]["uid"], "77");
    EXPECT_EQ(handed["hand"][0]["hero"], true);
    EXPECT_EQ(handed["play"], Json::array());
    EXPECT_EQ(handed["collectionSize"], 12);
    EXPECT_EQ(manager->board().cards(zones::kOpponentHand).size(), 2u);
    manager->endGame(Json::object());
  }
}

TEST_F(HostilePushTest, AResyncPastItsBoundsLeavesTheBattleTellingThePlayer) {
  const struct {
    const char* name;
    Json reply;
  } cases[] = {
      {"a hand of 10,000 cards", {{"hand", Json(std::vector<Json>(10000, Json{{"uid", "x"}}))}}},
      {"a collection size of 1e300", {{"collectionSize", 1e300}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WindowManager::resetForTesting();
    calls.clear();
    reports.clear();
    startBattle();
    syncOut();
    // Discards what starting the battle and reaching the draw phase sent, so the check below sees
    // only the answer to the bad reply.
    commands();
    reply(c.reply);
    // The reply is refused before any of it reaches the table.
    EXPECT_TRUE(table->syncs.empty());
    EXPECT_FALSE(manager->gameRunning());
    EXPECT_EQ(commands(), Names{"leaveGame"});
    EXPECT_EQ(topMessage(), ClipUtil::languageText("game_table_connection_lost"));
    EXPECT_EQ(reports.size(), 1u);
    table->syncs.clear();
  }
}

TEST_F(HostilePushTest, BattlePushesOutsideABattleAreDropped) {
  auto owner = test::RecordingWindowOwner::install();
  // Both heroes are set but no battle is started, so the pushes have records to work on and are
  // dropped for the missing battle alone.
  manager->setBattleHero(std::make_shared<Hero>(Json{{"id", 1}, {"name", "Aldric"}, {"level", 3}}));
  manager->setOpponent(std::make_shared<Hero>(Json{{"id", 2}, {"name", "Grukk"}}));
  push("winGame", {{"gameResult", "finish"}});
  push("loseGame", {{"gameResult", "finish"}});
  push("opponentPauseGame", {{"state", 1}});
  push("changeTurn", {{"turn", 99}});
  push("changePhase", {{"turn", 99}, {"phase", "draw"}, {"moveLock", 1}});
  push("collideCards", {{"combos", Json::array()}});
  push("updateStats", {{"hero", side(Json::object())}, {"opponent", side(Json::object())}});
  push("opponentDrawCard", {{"card", {{"uid", "o1"}}}, {"deck", "randomDeck"}});
  push("levelUp", {{"level", 99}});
  EXPECT_EQ(takeEvents(), Names{});
  EXPECT_EQ(manager->pauseWindowsOpen(), 0u) << "no empty pause box in the lobby";
  EXPECT_EQ(WindowManager::topModalWindow(), nullptr);
  EXPECT_TRUE(owner->opened.empty()) << "no level-99 window over the lobby";
  EXPECT_EQ(manager->hero()->level, 99) << "the hero record still takes the server's values";
  // Neither changeTurn nor changePhase got through with its turn of 99.
  EXPECT_EQ(manager->turn(), 1);
  EXPECT_EQ(manager->successfullGameCount(), 0);
  EXPECT_TRUE(commands().empty());
}

// A live connection that has not signed in yet: what would open a window over the login is dropped.
TEST_F(HostilePushTest, AnnouncementsBeforeTheSignInAreDropped) {
  auto owner = test::RecordingWindowOwner::install();
  const auto& opened = owner->opened;
  {
    // The block bounds the life of the link; once it ends, the same remindToRegister push opens
    // its window.
    test::ScriptedLink link(loop());
    link.open();
    push("newAchievement", {{"name", "First blood"}});
    push("completeQuest", {{"quests", {{{"id", 1}}}}});
    push("remindToRegister");
    EXPECT_TRUE(opened.empty());
  }
  push("remindToRegister");
  EXPECT_EQ(opened, std::vector<std::string>{"registration"})
      << "without a live connection (the tests' own driver) it opens";
}

}  // namespace
}  // namespace qv
