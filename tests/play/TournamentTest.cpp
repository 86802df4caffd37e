/*
 * Sends tournament messages through the routing that pushes take, and checks what the finder, the
 * call notices and the two tournament pages make of them. Each push goes through Router and the
 * PushServices registry, so the handler lookup is tested along with the handler. The fixture and
 * the app's managers share one finder, which lets a test read the state a push has just changed.
 * Outgoing calls are read back by name with sentOf().
 */
#include <gtest/gtest.h>

#include "PlayHubTest.h"
#include "core/router/PushServices.h"
#include "core/router/Router.h"
#include "game/finder/TournamentFinder.h"
#include "play/tournament/TournamentCallWindow.h"
#include "play/tournament/TournamentGamePage.h"
#include "play/tournament/TournamentPage.h"
#include "ui/content/WindowHeader.h"
#include "ui/skin/ClipUtil.h"
#include "ui/window/WindowStack.h"

namespace qv::test {
namespace {

class TournamentTest : public PlayHubTest {
 protected:
  TournamentTest() {
    // The finder is registered under its type and also kept here; the page test later compares
    // pointers to prove that the page took this very instance.
    auto& managers = AppManager::managers();
    finder = std::make_shared<TournamentFinder>(managers.get<GameManager>(), managers.get<GameLoader>());
    managers.set<TournamentFinder>(finder);
  }
  static void push(const std::string& handler, const Json& data = Json::object()) {
    Router(PushServices::registry()).route({{"action", "play.tournamentService:" + handler}, {"data", data}});
  }
  static std::vector<std::shared_ptr<TournamentCallWindow>> notices() {
    std::vector<std::shared_ptr<TournamentCallWindow>> open;
    // A window can be closed and still be listed in the stack, so closed ones are left out of the
    // count.
    for (const auto& window : WindowStack::current().openWindowsOf<TournamentCallWindow>())
      if (!window->closed()) open.push_back(window);
    return open;
  }
  static Json call() {
    return {{"levelCategoryId", 2}, {"tournamentMatchId", 11}, {"opponentUserId", 3}, {"heroId", 7}};
  }
  std::shared_ptr<TournamentFinder> finder;
};

// Match calls and disqualifications reach the finder; one call notice stands however often the
// server calls; each report is a notice of its own.
TEST_F(TournamentTest, ThePushesReachTheFinderAndTheNotices) {
  push("requestToJoinGame", call());
  push("requestToJoinGame", call());
  EXPECT_EQ(finder->tournamentMatchId, 11);
  ASSERT_EQ(notices().size(), 1u);
  EXPECT_EQ(notices()[0]->contentCode(), TournamentCallWindow::kDefaultContent);
  push("disqualified");
  EXPECT_TRUE(notices().empty()) << "a disqualification ends the call";
  EXPECT_FALSE(finder->matchAvailable());
  EXPECT_EQ(topMessage(), ClipUtil::languageText("tournament_finder_disqualified"));

  // The disqualification left a message up; the reset drops it, so the two reports are stacked on
  // nothing older.
  WindowManager::resetForTesting();
  push("reportTournamentStarted");
  push("reportTournamentRewarded");
  auto shown = notices();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->contentCode(), "tournament_report_start");
  EXPECT_EQ(shown[1]->contentCode(), "tournament_report_reward");
  // Notices are listed in opening order, so index 1 is the reward report, lying above the start
  // report.
  shown[1]->pressOk();
  settle();
  EXPECT_EQ(notices().size(), 1u) << "closing the upper notice leaves the lower one";
}

// The tournament page holds the status subscription while shown and lights its enter button for
// a match call; the match page seeks the called match and its stop ends the search.
TEST_F(TournamentTest, ThePagesSubscribeEnterAndSeekTheCalledMatch) {
  useTexts({{"tournament_page_players_count", "%d players"}});
  openInLobby(TournamentPage::kName);
  auto page = std::dynamic_pointer_cast<TournamentPage>(section()->page());
  ASSERT_TRUE(page);
  EXPECT_EQ(sentOf("play.tournament:subscribe").size(), 1u);
  EXPECT_TRUE(page->enterButton()->disabled());
  push("updateStats", {{"playersCount", 12}});
  EXPECT_EQ(page->pageHeader()->description(), "12 players");
  push("requestToJoinGame", call());
  EXPECT_FALSE(page->enterButton()->disabled());

  clickOn(page->enterButton());
  settle();
  EXPECT_EQ(sentOf("play.tournament:unsubscribe").size(), 1u);
  ASSERT_TRUE(std::dynamic_pointer_cast<TournamentGamePage>(section()->page()));
  auto finds = sentOf("play.tournament:find");
  ASSERT_EQ(finds.size(), 1u);
  // The comparison covers the whole object: hero 7, opponent 3 and match 11 come from call(),
  // while its levelCategoryId must not be sent on.
  EXPECT_EQ(finds[0].data, Json({{"heroId", 7}, {"opponentUserId", 3}, {"tournamentMatchId", 11}}));
  EXPECT_EQ(manager()->finder(), finder);
  EXPECT_EQ(manager()->pageName(), TournamentGamePage::kName);

  clickOn(std::dynamic_pointer_cast<TournamentGamePage>(section()->page())->stopButton());
  settle();
  EXPECT_EQ(sentOf("play.tournament:stop").size(), 1u);
  EXPECT_EQ(section()->page()->name(), TournamentPage::kName);
}

}  // namespace
}  // namespace qv::test
