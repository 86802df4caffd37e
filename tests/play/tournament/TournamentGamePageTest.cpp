/*
 * Follows a called player through the match page: the opponent loads, the search starts, the wait
 * is counted, and the visit ends in a found game, a failed load or a click on Leave. The fixture
 * plays the server by pushing the call and answering the page's requests, and the tests then read
 * what was sent and what is shown. Time moves only as the tests advance or settle it, and game
 * finder events are dispatched by hand.
 */
#include <gtest/gtest.h>

#include "TournamentTestFixture.h"
#include "game/finder/GameFinderEvent.h"
#include "play/tournament/TournamentGamePage.h"
#include "play/tournament/TournamentOpponentPreloader.h"
#include "ui/button/Button.h"
#include "ui/content/LoadingPanel.h"
#include "ui/skin/ClipUtil.h"

namespace qv::test {
namespace {

class TournamentGamePageTest : public TournamentTest {
 protected:
  // Goes into the opponent's reply and is expected back in both the search and the status request,
  // which shows that the page took it from the reply.
  static constexpr int kOpponentUser = 3;
  // Called, then on the match page with the opponent and the heroes answered.
  std::shared_ptr<TournamentGamePage> enter(bool opponentFound = true) {
    // The call has to come before the page opens, and the opponent is answered before the hero
    // list. With opponentFound false the reply fails with null data; the page then goes back, so
    // the cast may return null and the caller must not rely on it.
    push("requestToJoinGame", call());
    WindowManager::resetForTesting();
    openInLobby(TournamentGamePage::kName);
    settle();
    answer("play.tournament:getHeroOpponent", opponentFound,
           opponentFound ? Json{{"opponent", hero(50, 3, {{"user_id", kOpponentUser}})}} : Json());
    answer("profile:getHeroList", true, Json::array({hero(kHero)}));
    settle();
    return std::dynamic_pointer_cast<TournamentGamePage>(section()->page());
  }
};

// Minutes are not folded into hours: 36000 seconds read 600:00. For the status, online may be true
// or 1, an unknown game type falls back to the default text, and being offline wins over any game
// type, as does a null reply.
TEST(TournamentOpponentPreloaderTest, TheTimeWaitedAndTheStatusRead) {
  const std::pair<int, const char*> times[] = {
      {0, "00:00"}, {1, "00:01"}, {60, "01:00"}, {65, "01:05"}, {36000, "600:00"}};
  for (const auto& [seconds, text] : times)
    EXPECT_EQ(TournamentOpponentPreloader::elapsedText(seconds), text);
  const std::pair<Json, std::string> statuses[] = {
      {{{"online", true}, {"gameType", "tournament"}},
       ClipUtil::languageText("hero_option_list_statuses", "tournament")},
      {{{"online", 1}, {"gameType", "nothing-known"}},
       ClipUtil::languageText("tournament_game_page_opponent_default_status")},
      {{{"online", false}, {"gameType", "quick"}},
       ClipUtil::languageText("tournament_game_page_opponent_offline")},
      {Json(), ClipUtil::languageText("tournament_game_page_opponent_offline")},
  };
  for (const auto& [reply, text] : statuses)
    EXPECT_EQ(TournamentOpponentPreloader::statusText(reply), text) << reply;
}

// The page loads the opponent, shows the wait, seeks the match once, counts the time and polls the
// opponent's state; the found game shows the opponent and locks leave.
TEST_F(TournamentGamePageTest, TheWaitCountsSeeksOnceAndTheFoundGameShowsTheOpponent) {
  useTexts({{"tournament_game_page_opponent_default_status", "ready"}});
  auto shown = enter();
  ASSERT_TRUE(shown && shown->opponent());
  ASSERT_TRUE(shown->waitingPanel());
  EXPECT_EQ(manager()->finder(), finder);
  EXPECT_EQ(manager()->pageName(), TournamentGamePage::kName);
  auto finds = sentOf("play.tournament:find");
  ASSERT_EQ(finds.size(), 1u);
  EXPECT_EQ(finds[0].data,
            Json({{"heroId", kHero}, {"opponentUserId", kOpponentUser}, {"tournamentMatchId", 11}}));
  auto asked = sentOf("chat:playerInfo");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].data, Json({{"userId", kOpponentUser}}));
  // Online with an empty game type selects the default status, which useTexts set to "ready"
  // above.
  reply(asked[0], true, {{"online", 1}, {"gameType", ""}});
  EXPECT_EQ(shown->waitingPanel()->statusShown(), "ready");

  // Opening the page may already have counted some seconds, so only the growth is compared: 60000
  // ms must add exactly 60.
  const int before = shown->waitingPanel()->elapsedSeconds();
  advanceMs(60000);
  EXPECT_EQ(shown->waitingPanel()->elapsedSeconds() - before, 60);
  EXPECT_GE(sentOf("chat:playerInfo").size(), 2u) << "polled again 5 s after the reply";

  // The flag is set by hand to stand for a search under way; find() must then send nothing, so the
  // count stays at 1.
  finder->searching = true;
  finder->find();
  EXPECT_EQ(sentOf("play.tournament:find").size(), 1u) << "a running search is not asked again";

  // The checks follow without a settle, so the page has to react while the event is being
  // dispatched.
  GameFinderEvent found(GameFinderEvent::ON_GAME_FOUND);
  finder->dispatchEvent(found);
  EXPECT_TRUE(shown->showsOpponent());
  EXPECT_TRUE(shown->leaveButton()->disabled());
}

// On the phone's stage the found opponent's tile shrinks into the room above Leave.
TEST_F(TournamentGamePageTest, OnAPhoneTheFoundOpponentStandsAboveLeave) {
  // The stage is set before the page opens, so the page is laid out for 800 by 480 from the start.
  context().setStage(800, 480);
  auto shown = enter();
  ASSERT_TRUE(shown && shown->waitingArea());
  GameFinderEvent found(GameFinderEvent::ON_GAME_FOUND);
  finder->dispatchEvent(found);
  settle();
  auto panel = std::dynamic_pointer_cast<Panel>(shown->waitingArea()->item());
  ASSERT_TRUE(panel && panel->graphic());
  const auto& room = *shown->waitingArea();
  // The lower bound catches a tile shrunk far too small; the 0.5 on the upper bounds allows for
  // rounding in the scaling.
  EXPECT_GT(panel->graphic()->height(), room.height() / 2);
  EXPECT_LE(panel->graphic()->width(), room.width() + 0.5);
  EXPECT_LE(panel->graphic()->height(), room.height() + 0.5);
}

// Without an opponent the page warns and goes back to the tournament: no window, no search.
TEST_F(TournamentGamePageTest, AFailedOpponentLoadWarnsAndGoesBack) {
  useTexts({{"tournament_game_page_no_opponent", "No match now."}});
  enter(false);
  // The warning is read before settling, and the page only afterwards, once the return to the
  // tournament has run.
  EXPECT_EQ(topMessage(), "No match now.");
  settle();
  EXPECT_EQ(section()->page()->name(), TournamentPage::kName);
  EXPECT_TRUE(sentOf("play.tournament:find").empty());
}

// Leave stops the search, which returns to the tournament.
TEST_F(TournamentGamePageTest, LeaveStopsTheSearch) {
  auto shown = enter();
  ASSERT_TRUE(shown && shown->leaveButton());
  clickOn(shown->leaveButton());
  settle();
  // Exactly one stop is sent for the click, and the page changes without the test answering that
  // request.
  EXPECT_EQ(sentOf("play.tournament:stop").size(), 1u);
  EXPECT_EQ(section()->page()->name(), TournamentPage::kName);
}

}  // namespace
}  // namespace qv::test
