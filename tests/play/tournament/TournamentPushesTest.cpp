/*
 * Drives one open tournament page through a table of server pushes whose effects add up, so each
 * row starts from the state the rows above it left. A loop sends a row's handler and data, lets
 * the run settle and hands the current page to the row's own checks, which also look at the finder
 * and the open notices. The rows therefore depend on their order: the disqualification, for
 * example, closes the notice that the match call opened. A separate test covers a notice created
 * without a content key.
 */
#include <gtest/gtest.h>

#include <functional>

#include "TournamentTestFixture.h"
#include "game/reference/Tournament.h"
#include "ui/button/Button.h"
#include "ui/content/WindowHeader.h"
#include "ui/effects/ComponentBlink.h"
#include "ui/skin/ClipUtil.h"
#include "ui/window/WindowManager.h"

namespace qv::test {
namespace {

// Looks at the button's first effect only. A missing effect, or one of another type, makes the
// cast null and counts as not blinking.
bool blinking(const std::shared_ptr<Button>& button) {
  auto blink = std::dynamic_pointer_cast<ComponentBlink>(button->getEffect(0));
  return blink && blink->blinking();
}

// Every tournament push through the real router, in the order a run brings them, against the shown
// tournament page: the status of this tournament and of another, a match call (twice), a
// disqualification, and each report.
TEST_F(TournamentTest, EveryPushReachesThePageTheFinderOrANotice) {
  // Installed before the page opens, so that whatever it reads while opening already finds these
  // texts.
  useTexts({{"tournament_header_players_count_description", "%d players joined"},
            {"tournament_finder_disqualified", "You were disqualified."}});
  auto shown = openTournament();
  ASSERT_TRUE(shown && shown->currentTournament());
  // Opening the page subscribes once; a second subscription would show up here as a count of 2.
  ASSERT_EQ(sentOf("play.tournament:subscribe").size(), 1u);
  // One push and the checks that follow it. The text in what labels a failure through
  // SCOPED_TRACE, and handler becomes the routed command.
  struct Step {
    const char* what;
    const char* handler;
    Json data;
    std::function<void(TournamentPage&)> expect;
  };
  const std::vector<Step> steps = {
      {"status of this tournament",
       "updateStats",
       {{"id", kTournament}, {"playersCount", 12}, {"joined", 1}, {"hero_id", kHero}},
       [](TournamentPage& page) {
         // The pushed playersCount of 12 goes into the %d of the header text set above.
         EXPECT_EQ(page.pageHeader()->description(), "12 players joined");
         EXPECT_TRUE(page.currentTournament()->joined);
         // Compared through the key, because useTexts above gives this text no wording of its own.
         EXPECT_EQ(page.joinButton()->heading(), ClipUtil::languageText("tournament_leave_button"));
       }},
      {"status of another tournament",
       "updateStats",
       {{"id", kTournament + 1}, {"playersCount", 99}, {"joined", 0}, {"running", 1}},
       [](TournamentPage& page) {
         // The push carried id 71, so its 99 players must not replace the 12 from the row before.
         EXPECT_EQ(page.pageHeader()->description(), "12 players joined");
         EXPECT_TRUE(page.currentTournament()->joined) << "the shown record keeps its own state";
         EXPECT_FALSE(page.currentTournament()->running);
       }},
      {"status without an id, nobody joined",
       "updateStats",
       {{"playersCount", 0}},
       [](TournamentPage& page) { EXPECT_EQ(page.pageHeader()->description(), ""); }},
      {"a match call", "requestToJoinGame", call(),
       [this](TournamentPage& page) {
         // The values 11 and 2 are the tournamentMatchId and levelCategoryId of call(), kept by
         // the finder that the fixture registered.
         EXPECT_EQ(finder->tournamentMatchId, 11);
         EXPECT_EQ(finder->levelCategoryId, 2);
         EXPECT_FALSE(page.enterButton()->disabled());
         EXPECT_TRUE(blinking(page.enterButton()));
         // ASSERT_EQ returns from this lambda only. It guards the index below, and the loop still
         // goes on to the next step.
         ASSERT_EQ(notices().size(), 1u);
         EXPECT_EQ(notices()[0]->contentCode(), TournamentCallWindow::kDefaultContent);
       }},
      {"the same call again", "requestToJoinGame", call(),
       [](TournamentPage&) { EXPECT_EQ(notices().size(), 1u) << "one call notice at a time"; }},
      {"a disqualification", "disqualified", Json::object(),
       [this](TournamentPage& page) {
         EXPECT_TRUE(notices().empty()) << "the call's notice closes";
         EXPECT_FALSE(finder->matchAvailable());
         EXPECT_TRUE(page.enterButton()->disabled());
         EXPECT_FALSE(blinking(page.enterButton()));
         EXPECT_EQ(topMessage(), "You were disqualified.");
         // Clears the windows while the disqualification message is still on top, so that the
         // report steps start without it.
         WindowManager::resetForTesting();
       }},
      {"the start report", "reportTournamentStarted", Json::object(),
       [](TournamentPage&) {
         ASSERT_EQ(notices().size(), 1u);
         EXPECT_EQ(notices().back()->contentCode(), "tournament_report_start");
       }},
      {"the finish report", "reportTournamentFinished", Json::object(),
       [](TournamentPage&) {
         // Unlike a repeated match call, a further report adds its own notice, so the counts run
         // 1, 2, 3.
         ASSERT_EQ(notices().size(), 2u) << "reports stand one above the other";
         EXPECT_EQ(notices().back()->contentCode(), "tournament_report_finish");
       }},
      {"the reward report", "reportTournamentRewarded", Json::object(),
       [](TournamentPage&) {
         ASSERT_EQ(notices().size(), 3u);
         EXPECT_EQ(notices().back()->contentCode(), "tournament_report_reward");
       }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    push(step.handler, step.data);
    settle();
    // Fetched anew for each step, so the checks run against the page that the section shows after
    // the push.
    auto current = page();
    ASSERT_TRUE(current);
    step.expect(*current);
  }
  // Builds on the last step: three reports are open, the reward report is at the back, and closing
  // it leaves two.
  notices().back()->pressOk();
  settle();
  EXPECT_EQ(notices().size(), 2u) << "closing the upper notice leaves the lower ones";
}

// A notice without a content key shows the match call's text.
TEST_F(TournamentTest, ANoticeWithoutAKeyShowsTheMatchCallText) {
  useTexts({{"tournament_page_call_description", "Your match is ready."}});
  // An empty config gives no content key, so the window has to fall back to kDefaultContent.
  auto window = TournamentCallWindow::create({});
  window->doLayout();
  EXPECT_EQ(window->contentCode(), TournamentCallWindow::kDefaultContent);
  EXPECT_EQ(window->content(), "Your match is ready.");
}

}  // namespace
}  // namespace qv::test
