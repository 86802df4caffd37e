#include <gtest/gtest.h>

#include "TournamentTestFixture.h"
#include "core/app/AppManager.h"
#include "game/reference/Tournament.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialPopup.h"
#include "play/tournament/TournamentBracketPage.h"
#include "play/tournament/TournamentNewsFilter.h"
#include "ui/button/Button.h"
#include "ui/content/LoadingPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/effects/ComponentBlink.h"
#include "ui/skin/ClipUtil.h"

namespace qv::test {
namespace {

// The join button by the shown record, as a table: open, joined, entered with another hero,
// started, finished.
TEST_F(TournamentTest, TheJoinButtonFollowsTheRecord) {
  struct Case {
    const char* what;
    Json record;
    bool disabled;
    const char* label;
  };
  const Case cases[] = {
      {"open", record(), false, "tournament_join_button"},
      {"joined with this hero", record({{"joined", 1}, {"hero_id", kHero}}), false,
       "tournament_leave_button"},
      {"joined with another hero", record({{"hero_id", kHero + 1}}), true, "tournament_join_button"},
      {"running", record({{"running", 1}}), true, "tournament_join_button"},
      {"started", record({{"started_on", "2026-12-29"}}), true, "tournament_join_button"},
      {"finished", record({{"finish_date", "2026-12-31"}, {"finishTime", 1798700000}}), true,
       "tournament_join_button"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    auto shown = openTournament(test.record);
    ASSERT_TRUE(shown && shown->currentTournament());
    EXPECT_EQ(shown->joinButton()->disabled(), test.disabled);
    EXPECT_EQ(shown->joinButton()->heading(), ClipUtil::languageText(test.label));
    EXPECT_FALSE(shown->bracketsButton()->disabled());
    openInLobby(PageNames::kPlayPage);
    calls.sent();
    calls.log.clear();
  }
}

// Joining moves the count up at once, leaving down; a refused join leaves the button disabled; a
// later status sets the server's count.
TEST_F(TournamentTest, JoiningAndLeavingMoveTheCountAtOnce) {
  useTexts({{"tournament_header_players_count_description", "%d joined"}});
  auto shown = openTournament();
  push("updateStats", {{"playersCount", 4}});
  clickOn(shown->joinButton());
  auto join = sentOf("play.tournament:joinTournament");
  ASSERT_EQ(join.size(), 1u);
  EXPECT_EQ(join[0].data, Json({{"tournamentId", kTournament}, {"joined", 0}, {"heroId", kHero}}));
  EXPECT_TRUE(shown->joinButton()->disabled()) << "no second click while it is asked";
  reply(join[0], true, {{"joined", 1}, {"running", 0}});
  EXPECT_EQ(shown->pageHeader()->description(), "5 joined");
  EXPECT_EQ(shown->joinButton()->heading(), ClipUtil::languageText("tournament_leave_button"));

  clickOn(shown->joinButton());
  join = sentOf("play.tournament:joinTournament");
  EXPECT_EQ(join.back().data.value("joined", -1), 1) << "the button read leave";
  reply(join.back(), true, {{"joined", 0}, {"running", 0}});
  EXPECT_EQ(shown->pageHeader()->description(), "4 joined");

  clickOn(shown->joinButton());
  reply(sentOf("play.tournament:joinTournament").back(), false);
  EXPECT_TRUE(shown->joinButton()->disabled()) << "a refused join stays disabled";
  push("updateStats", {{"id", kTournament}, {"playersCount", 9}, {"joined", 0}});
  EXPECT_EQ(shown->pageHeader()->description(), "9 joined");
  EXPECT_FALSE(shown->joinButton()->disabled()) << "a status sets it up again";
}

// The match-start tip opens once a visit, only while enter is disabled, and closes at a call.
TEST_F(TournamentTest, TheMatchStartTipOpensOnceAndClosesAtACall) {
  auto shown = openTournament();
  if (auto tips = AppManager::managers().get<TutorialManager>(); tips && tips->popup())
    tips->popup()->close();
  settle();
  push("updateStats", {{"tournamentMatchStartTime", 1798550709}, {"playersCount", 2}});
  auto tip = shown->startTip();
  ASSERT_TRUE(tip);
  push("updateStats", {{"tournamentMatchStartTime", 1798550800}, {"playersCount", 2}});
  EXPECT_EQ(shown->startTip(), tip) << "at most once a visit";
  push("requestToJoinGame", call());
  settle();
  EXPECT_FALSE(shown->startTip());
  EXPECT_TRUE(tip->closed());
}

// The first-visit bubble on Enter match comes first: the start time's, which points at the same
// button, waits until it has closed rather than covering it.
TEST_F(TournamentTest, TheMatchStartTipWaitsForTheOpenFirstVisitTip) {
  useTexts({{"tournament_enter_match_button", Json::array({"Your match", "Press it when called."})}});
  context().setAllowUIAnimations(true);
  auto shown = openTournament();
  settle();
  auto tips = AppManager::managers().get<TutorialManager>();
  ASSERT_TRUE(tips && tips->popup()) << "the first-visit tip shows";
  push("updateStats", {{"tournamentMatchStartTime", 1798550709}, {"playersCount", 2}});
  EXPECT_FALSE(shown->startTip()) << "not over the open bubble";
  tips->popup()->close();
  settle();
  EXPECT_TRUE(shown->startTip()) << "once it has closed";
}

// A call stored before the page was built shows enter lit and blinking at once.
TEST_F(TournamentTest, AStoredCallLightsEnterAtOnce) {
  push("requestToJoinGame", call());
  WindowManager::resetForTesting();
  auto shown = openTournament();
  EXPECT_FALSE(shown->enterButton()->disabled());
  auto blink = std::dynamic_pointer_cast<ComponentBlink>(shown->enterButton()->getEffect(0));
  EXPECT_TRUE(blink && blink->blinking());
}

// The description writes the start in the player's locale and the injected zone; a failed load
// stops both holders and disables the brackets.
TEST_F(TournamentTest, TheDescriptionDatesTheStartAndAFailedLoadStopsTheHolders) {
  useTexts({{"tournament_page_description", "Starts %s."}});
  EXPECT_EQ(TournamentPage::dateText(1798550709), "December 29, 2026 at 2:25:09 PM UTC+1");
  auto shown = openTournament();
  EXPECT_FALSE(shown->descriptionHolder()->preloading());
  EXPECT_TRUE(shown->pictureHolder()->preloading()) << "no picture: the indicator stays";

  openInLobby(PageNames::kPlayPage);
  calls.sent();
  calls.log.clear();
  openInLobby(TournamentPage::kName);
  settle();
  answer("profile:getHeroList", true, Json::array({hero(kHero)}));
  settle();
  ASSERT_TRUE(answer("play.tournament:getHeroTournament", false));
  EXPECT_FALSE(page()->descriptionHolder()->preloading());
  EXPECT_TRUE(page()->bracketsButton()->disabled());
  EXPECT_FALSE(page()->currentTournament());
}

// The brackets open with the shown record; the page's end unsubscribes.
TEST_F(TournamentTest, TheBracketsOpenWithTheRecordAndLeavingUnsubscribes) {
  auto shown = openTournament(record({{"running", 1}}));
  clickOn(shown->bracketsButton());
  settle();
  auto brackets = std::dynamic_pointer_cast<TournamentBracketPage>(section()->page());
  ASSERT_TRUE(brackets);
  EXPECT_EQ(brackets->tournament()->id, kTournament);
  EXPECT_TRUE(brackets->tournament()->started());
  EXPECT_EQ(sentOf("play.tournament:unsubscribe").size(), 1u);
  EXPECT_EQ(sentOf("play.tournament:getLevelCategories").size(), 1u);
}

// The news filter: rows pass, an empty or broken reply becomes the "no news" row.
TEST(TournamentNewsFilterTest, AnEmptyReplyBecomesTheNoNewsRow) {
  TournamentNewsFilter filter;
  const Json rows = Json::array({{{"header", "A"}, {"description", "B"}}});
  for (const Json& reply : {rows, Json::array(), Json::object(), Json()}) {
    Json kept;
    filter.apply(reply, [&kept](Json data) { kept = std::move(data); });
    ASSERT_TRUE(kept.is_array());
    ASSERT_EQ(kept.size(), 1u);
    if (reply == rows)
      EXPECT_EQ(kept, rows);
    else
      EXPECT_EQ(kept[0].value("header", "?"), ClipUtil::languageText("tournament_news_no_news", 0));
  }
}

}  // namespace
}  // namespace qv::test
