/*
 * Drives the quick game finder through its life with server pushes and virtual time: search, found
 * game, countdown, request for the game and loading, along with the ways a search can be lost.
 * Each step is checked by the commands sent, the finder's flags and the events it raises.
 * commands() and takeHeard() both empty what they return, so a check covers only what happened
 * since the previous call; a bare call throws away the noise of the setup.
 */
#include "game/finder/QuickGame.h"

#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "core/build/InvitationProvider.h"
#include "game/finder/GameStarts.h"
#include "game/finder/SimpleFinders.h"
#include "game/records/Hero.h"
#include "ui/layout/Layout.h"
#include "ui/panel/Panel.h"
#include "ui/skin/ClipUtil.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

class QuickGameTest : public test::LoaderTest {
 protected:
  QuickGameTest() {
    quick = AppManager::managers().create<QuickGame>();
    // The listeners are in place before a test can start a search, so heard holds the events from
    // the first one on, in the order they were raised.
    for (auto type :
         {GameFinderEvent::ON_START_QUICK_GAME_SEARCH, GameFinderEvent::ON_STOP_QUICK_GAME_SEARCH,
          GameFinderEvent::ON_QUICK_GAME_AVAILABLE, GameFinderEvent::ON_QUICK_GAME_AVAILABLE_EXPIRE,
          GameFinderEvent::ON_QUICK_GAME_OPPONENT_LOADED, GameFinderEvent::ON_GAME_FOUND,
          GameFinderEvent::ON_GAME_CANCELED, GameFinderEvent::ON_GAME_DROPPED})
      listeners.push_back(quick->on(type, [this](GameFinderEvent& e) { heard.push_back(e.type()); }));
  }
  // Takes the same path as a player's start: the hero is selected in the manager and the search
  // goes out for it, with id 7 in the command. The level matters only where a test passes its own.
  void search(int level = 10) {
    GameStarts::quickGame(manager->setHero(Json{{"id", 7}, {"name", "Aldric"}, {"level", level}}));
  }
  void foundGame() {
    push("gameFound",
         {{"enemy", {{"name", "Rival"}}}, {"opponent", {{"id", 9}, {"name", "Grukk"}, {"level", 11}}}});
  }
  // Returns the events heard since the last call and leaves the list empty for the next check.
  Names takeHeard() { return std::exchange(heard, {}); }

  std::shared_ptr<QuickGame> quick;
  Names heard;
};

TEST_F(QuickGameTest, AFoundGameCountsDownAsksForTheGameAndLoadsOnceTheServerStarts) {
  search();
  // Has to read sent before commands() on the next line empties it.
  EXPECT_EQ(sent.at(0)["data"], (Json{{"heroId", 7}}));
  EXPECT_EQ(commands(), Names{"startQuickGameSearch"});
  EXPECT_EQ(manager->finder(), quick);
  EXPECT_EQ(manager->pageName(), "QuickGamePage");
  search();
  EXPECT_EQ(commands(), Names{}) << "a second start while searching sends nothing";

  // The countdown starts here and lasts 4000 ms: at 3999 nothing has been sent, one millisecond
  // later the game is requested and the search flag falls. That end of the search raises no stop
  // event, as the list of events at the end shows.
  foundGame();
  EXPECT_TRUE(manager->turnTimerEnabled);
  EXPECT_TRUE(quick->opponentLoaded) << "an avatar without layers has nothing to wait for";
  EXPECT_TRUE(loader->playerReady());
  advanceMs(3999);
  EXPECT_EQ(commands(), Names{});
  advanceMs(1);
  EXPECT_EQ(commands(), Names{"createRankingGame"});
  EXPECT_FALSE(quick->isSearching);
  push("startGame");
  advanceMs(20);
  EXPECT_EQ(SectionManager::sectionName(), "GameSplash");
  EXPECT_EQ(takeHeard(), (Names{"onStartQuickGameSearch", "onGameFound", "onQuickGameOpponentLoaded"}));
}

TEST_F(QuickGameTest, DroppedCancelledAndStoppedSearches) {
  // Each row starts from a running search. sent lists the commands caused by run alone, searching
  // tells whether the finder goes on afterwards, and an empty warning means that no message is
  // checked.
  const struct {
    const char* what;
    std::function<void()> run;
    Names sent;
    bool searching;
    std::string warning;
  } cases[] = {
      {"dropped without drop: searches again",
       [this] {
         foundGame();
         push("gameDropped", {{"drop", 0}});
       },
       {"startQuickGameSearch"},
       true,
       ""},
      {"dropped after the countdown asked for it: searches again",
       [this] {
         // Waiting out the 4000 ms sends createRankingGame first, so this drop arrives after the
         // request and the search command follows it.
         foundGame();
         advanceMs(4000);
         push("gameDropped", {{"drop", 0}});
       },
       {"createRankingGame", "startQuickGameSearch"},
       true,
       ""},
      {"dropped with drop: stops",
       [this] {
         push("gameDropped", {{"drop", 1}});
       },
       {"stopQuickGameSearch"},
       false,
       ""},
      {"cancelled by the opponent",
       [this] {
         foundGame();
         push("gameCanceled", {{"userName", "Rival"}, {"userId", 3}});
       },
       {"stopQuickGameSearch"},
       false,
       ClipUtil::languageText("ranking_game_player_drop")},
      {"stopped by the server",
       [this] { push("quickGameStop"); },
       {},
       false,
       ClipUtil::languageText("ranking_game_player_left")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WindowManager::resetForTesting();
    search();
    commands();
    c.run();
    EXPECT_EQ(commands(), c.sent);
    EXPECT_EQ(quick->isSearching, c.searching);
    EXPECT_EQ(manager->finder() == quick, c.searching);
    // Longer than the 4000 ms countdown, so one left running by a lost game would send its
    // createRankingGame within this time.
    advanceMs(5000);
    EXPECT_EQ(commands(), Names{}) << "no countdown of a lost game asks for it";
    if (!c.warning.empty()) {
      EXPECT_EQ(topMessage(), c.warning);
    }
    // Rows that search again have to be stopped here, because a start during a running search
    // sends nothing and would spoil the next row.
    if (quick->isSearching) quick->stopQuickGameSearch();
    commands();
  }
}

// Runs once with and once without an earlier quick search. In both passes the training game keeps
// its finder and goes on running, with no command and no message; the earlier search only adds one
// stop event.
TEST_F(QuickGameTest, AStrayServerStopLeavesAnotherKindsBattleAlone) {
  for (bool searchedBefore : {false, true}) {
    SCOPED_TRACE(searchedBefore);
    WindowManager::resetForTesting();
    if (searchedBefore) search();
    auto training = GameStarts::training({.characterId = 2, .difficulty = "hard"});
    push("gameFound", {{"opponent", {{"name", "Bot"}}}});
    push("startGame");
    commands();
    // Drops the events of the setup, so a stop event found below can only come from the push that
    // follows.
    takeHeard();
    push("quickGameStop");
    EXPECT_EQ(manager->finder(), training);
    EXPECT_TRUE(manager->gameRunning());
    EXPECT_EQ(commands(), Names{});
    EXPECT_FALSE(quick->isSearching);
    EXPECT_EQ(topMessage(), "");
    EXPECT_EQ(takeHeard(), searchedBefore ? Names{"onStopQuickGameSearch"} : Names{});
    manager->endGame(Json::object());
  }
}

TEST_F(QuickGameTest, TheNoPlayersWindowComesThirtySecondsAfterTheWidenedSearchButNotInBattle) {
  search();
  // The 30 seconds run from this push, not from the start of the search.
  push("quickGameExpandSearch", {{"offset", 5}});
  advanceMs(29'999);
  EXPECT_FALSE(quick->noPlayersWindow());
  advanceMs(1);
  ASSERT_TRUE(quick->noPlayersWindow());
  EXPECT_EQ(quick->noPlayersWindow()->message(), ClipUtil::languageText("ranking_game_no_players_found"));
  // Its one large button asks a friend to come and play.
  struct Invitations : InvitationProvider {
    int dialogs = 0;
    void inviteDialog() override { ++dialogs; }
  };
  // Replaces the provider of the invitation dialog with one that counts, so the click can be
  // checked without a real dialog.
  auto invitations = std::make_shared<Invitations>();
  AppManager::managers().set<InvitationProvider>(invitations);
  auto row = std::dynamic_pointer_cast<Layout>(quick->noPlayersWindow()->item());
  ASSERT_TRUE(row && row->items().size() == 1);
  advanceMs(1000);
  clickOn(*std::dynamic_pointer_cast<Panel>(row->items()[0])->graphic());
  EXPECT_EQ(invitations->dialogs, 1);
  EXPECT_TRUE(quick->isSearching) << "inviting leaves the search running";
  // Throws away the start command of the search, so the next check sees only what the cancel
  // button sends.
  commands();
  clickOn(*quick->noPlayersWindow()->cancelButton());
  EXPECT_EQ(commands(), Names{"stopQuickGameSearch"}) << "letting go stops the search";
  EXPECT_FALSE(quick->isSearching);

  search();
  push("quickGameExpandSearch", {{"offset", 5}});
  foundGame();
  push("startGame");
  // Goes past the 30 second mark: a wait that outlived the found game would have opened its window
  // by now.
  advanceMs(31'000);
  EXPECT_FALSE(quick->noPlayersWindow()) << "a found game ends the wait";
}

// The keys of levels and offsets are hero levels written as text. Level 10 with offset 2 suits
// levels 8 to 12, both ends included: heroes 2 and 3 fit, while levels 7 and 13 fall just outside.
TEST_F(QuickGameTest, AWaitingGameSuitsHeroesWithinItsLevelAndOffset) {
  manager->updateHeroList(Json{{{"id", 1}, {"level", 7}},
                               {{"id", 2}, {"level", 8}},
                               {{"id", 3}, {"level", 12}},
                               {{"id", 4}, {"level", 13}}});
  const Json push10 = {{"levels", {{"10", 1}}}, {"offsets", {{"10", 2}}}};
  push("gameAvailable", push10);
  EXPECT_TRUE(quick->gameAvailable);
  std::vector<int> suited;
  for (const auto& [id, hero] : quick->gameAvailableHeroes) suited.push_back(id);
  EXPECT_EQ(suited, (std::vector<int>{2, 3}));
  // The expiry push brings levels of its own: 30 with offset 1 spans 29 to 31, which none of the
  // four heroes reaches, so the flag falls.
  push("gameAvailableExpire", {{"levels", {{"30", 1}}}, {"offsets", {{"30", 1}}}});
  EXPECT_FALSE(quick->gameAvailable);
  EXPECT_EQ(takeHeard(), (Names{"onQuickGameAvailable", "onQuickGameAvailableExpire"}));

  // Searching changes only the announcement: the same push sets the flag again, but no event is
  // raised.
  search(8);
  takeHeard();
  push("gameAvailable", push10);
  EXPECT_TRUE(quick->gameAvailable) << "during a search the state follows";
  EXPECT_EQ(takeHeard(), Names{}) << "but nothing is announced";
}

}  // namespace
}  // namespace qv
