/*
 * Tests the play page against a scripted server connection and a virtual clock: its poll for
 * online players, header count, tips and daily bonus, and the page the lobby's play entry leads
 * to. Each test opens the page through the lobby, answers the requests it sent, and reads the
 * result from the page or the manager. The log of sent calls keeps growing during a test, so
 * counts are taken against an earlier value, and an answer goes to the latest call of its action.
 */
#include "play/lobby/PlayPage.h"

#include <gtest/gtest.h>

#include "PlayHubTest.h"
#include "core/store/RpcStore.h"
#include "game/hero/HeroChooser.h"
#include "game/tutorial/TutorialManager.h"
#include "play/lobby/DailyBonusPanel.h"
#include "ui/content/WindowHeader.h"
#include "ui/tabs/TabPanel.h"

namespace qv::test {
namespace {

class PlayPageTest : public PlayHubTest {
 protected:
  // Null when another page is open, so tests assert it before use.
  std::shared_ptr<PlayPage> page() { return std::dynamic_pointer_cast<PlayPage>(section()->page()); }
  int onlineCalls() { return static_cast<int>(sentOf("stats:getOnlineList").size()); }
  static Json rows(int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
      list.push_back(
          {{"user_id", 200 + i}, {"user_name", "p" + std::to_string(i)}, {"heroes", Json::array()}});
    return list;
  }
};

// The players-online poll on the virtual clock: the next request a full interval after each
// reply, none after a failure, and put off while the link is down.
TEST_F(PlayPageTest, ThePlayersOnlinePollRunsFromReplyToRequest) {
  // The field ms matters only to Wait. callsAfter is the total since the case opened the page,
  // including the request made on opening, so it starts at 1.
  struct Step {
    enum Kind { Reply, Fail, Drop, Reconnect, Wait } kind;
    int ms = 0;
    int callsAfter = 0;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  // In the first case 9000 ms pass before the reply and do not count: the next request comes 10000
  // ms after the reply, not at 9999. In the last case the poll falls due while the link is down
  // and sends nothing; reconnecting sends nothing either, and the request goes out 10000 ms later.
  const Case cases[] = {
      {"a reply starts the interval",
       {{Step::Wait, 9000, 1},
        {Step::Reply, 0, 1},
        {Step::Wait, 9999, 1},
        {Step::Wait, 1, 2},
        {Step::Reply, 0, 2},
        {Step::Wait, 10000, 3}}},
      {"a failure stops the poll", {{Step::Fail, 0, 1}, {Step::Wait, 60000, 1}}},
      {"a poll due while disconnected waits another interval",
       {{Step::Reply, 0, 1},
        {Step::Drop, 0, 1},
        {Step::Wait, 10000, 1},
        {Step::Reconnect, 0, 1},
        {Step::Wait, 10000, 2}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    openInLobby("PlayPage");
    ASSERT_TRUE(page());
    // Opening the page has already sent one request, which belongs to this case. If the first case
    // ended with 3 calls, the second opens at 4 and before is 3, so its steps count from 1.
    const int before = onlineCalls() - 1;
    ASSERT_GE(before, 0);
    for (const auto& step : c.steps) {
      switch (step.kind) {
        case Step::Reply:
          answer("stats:getOnlineList", true, rows(2));
          break;
        case Step::Fail:
          answer("stats:getOnlineList", false);
          break;
        case Step::Drop:
          socket->peerClose();
          advanceMs(0);
          break;
        case Step::Reconnect:
          // Connecting again creates a new socket, so the fixture's pointer has to move to it
          // before anything more is accepted, fed or answered.
          link.connection->connect();
          socket = &link.network.last();
          socket->accept();
          socket->feed("-echo-");
          advanceMs(0);
          socket->takeWritten();
          break;
        case Step::Wait:
          advanceMs(step.ms);
          break;
      }
      EXPECT_EQ(onlineCalls() - before, step.callsAfter);
    }
    // Leaving the page ends the poll.
    SectionManager::moveToPage("HomePage");
    settle();
    // Counted after the page change has settled; the 30000 ms that follow would hold three poll
    // intervals.
    const int left = onlineCalls();
    advanceMs(30000);
    EXPECT_EQ(onlineCalls(), left);
    // The next case uses the same lobby and needs a live link, whatever step this one ended on.
    if (!link.connection->connected()) {
      link.connection->connect();
      socket = &link.network.last();
      socket->accept();
      socket->feed("-echo-");
      advanceMs(0);
    }
  }
}

// The header shows the row count of the last successful reply: 0 before the first, then 3, then 0
// again. Each further answer needs a 10000 ms wait first, because only then is there a new request
// to reply to.
TEST_F(PlayPageTest, TheHeaderCountsTheLatestRowsAndChallengeModeOpensThePlayersTab) {
  useTexts({{"play_page_header_description", "%d players online"}});
  openInLobby("PlayPage", Params{{"challengeMode", true}});
  ASSERT_TRUE(page());
  EXPECT_EQ(page()->tabs()->selectedTab(), "players_online");
  // Only the challenge tip of this page; the lobby's bars queue their own.
  std::vector<std::string> pageTips;
  for (const auto& code : queuedTips())
    if (code.rfind("play_page_", 0) == 0) pageTips.push_back(code);
  EXPECT_EQ(pageTips, std::vector<std::string>{"play_page_challenge_opponent"});
  EXPECT_EQ(page()->pageHeader()->description(), "0 players online");
  answer("stats:getOnlineList", true, rows(3));
  EXPECT_EQ(page()->pageHeader()->description(), "3 players online");
  advanceMs(10000);
  answer("stats:getOnlineList", true, rows(0));
  EXPECT_EQ(page()->pageHeader()->description(), "0 players online");
  // A failure keeps the last count.
  advanceMs(10000);
  answer("stats:getOnlineList", false);
  EXPECT_EQ(page()->pageHeader()->description(), "0 players online");
}

// The page's tips wait for its window to open: asked for while it still fades in, the first
// bubble stood where the buttons were before the layout.
TEST_F(PlayPageTest, ThePagesTipsWaitForItsWindowToOpen) {
  openInLobby("HomePage");
  auto pageTips = [this] {
    std::vector<std::string> codes;
    for (const auto& code : queuedTips())
      if (code.rfind("play_page_", 0) == 0) codes.push_back(code);
    return codes;
  };
  // The fixture turns animations off. They come on only after the home page is open, so the fade
  // caught at 100 ms is the play page's own.
  context().setAllowUIAnimations(true);
  SectionManager::moveToPage("PlayPage", {});
  advanceMs(100);
  ASSERT_TRUE(page());
  EXPECT_TRUE(pageTips().empty());
  settle();
  EXPECT_EQ(pageTips(), (std::vector<std::string>{"play_page_ranking", "play_page_slay_the_beast",
                                                  "play_page_online_list"}));
  auto tips = AppManager::managers().get<TutorialManager>();
  // The page's three tips must be the last in the queue, after those of the lobby's bars: with 5
  // queued, index 2 is the ranking tip.
  const auto& ranked = tips->queue()[tips->queue().size() - 3];
  EXPECT_EQ(ranked.target.displayObject(), page()->rankedButton()->graphic());
}

// The bonus follows the hero chosen last: an answer for an earlier hero never shows.
TEST_F(PlayPageTest, TheDailyBonusShowsTheChosenHerosAmount) {
  struct Case {
    const char* name;
    bool success;
    Json data;
    const char* shown;
  };
  const Case cases[] = {{"an amount", true, {{"goldAmount", 70}}, "70"},
                        {"no amount", true, Json::object(), "0"},
                        {"zero", true, {{"goldAmount", 0}}, "0"},
                        {"a failure", false, Json(), "?"}};
  openInLobby("PlayPage");
  ASSERT_TRUE(page() && page()->bonus());
  // Nothing asked before a hero is chosen: the tile asks for one rather than showing a figure to come.
  EXPECT_EQ(page()->bonus()->shown(), "Pick a hero");
  EXPECT_TRUE(sentOf("gift:getDailyBonusForHero").empty());
  auto manager = AppManager::managers().get<GameManager>();
  manager->updateHeroList(Json::array({hero(7), hero(8)}), true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Asking again clears the old figure at once: the "70" of the first case turns back to "?"
    // before the second answer. A failure leaves that "?" standing.
    page()->bonus()->calculateForHero(manager->getHeroById(7));
    EXPECT_EQ(page()->bonus()->shown(), "?");
    answer("gift:getDailyBonusForHero", c.success, c.data);
    EXPECT_EQ(page()->bonus()->shown(), c.shown);
  }
  // Two requests are open together. The one for hero 7 is kept aside, since answer reaches only
  // the latest. Its late 70 must leave the "?" in place, and only the 80 for hero 8 is shown.
  page()->bonus()->calculateForHero(manager->getHeroById(7));
  auto first = sentOf("gift:getDailyBonusForHero").back();
  page()->bonus()->calculateForHero(manager->getHeroById(8));
  reply(first, true, {{"goldAmount", 70}});
  EXPECT_EQ(page()->bonus()->shown(), "?");
  answer("gift:getDailyBonusForHero", true, {{"goldAmount", 80}});
  EXPECT_EQ(page()->bonus()->shown(), "80");
  EXPECT_EQ(first.data, Json({{"heroId", 7}}));
}

// Three sources in rising priority: PlayPage by default, then the last page used, then the
// quick-game page while a search runs. lastPageUsed is still SinglePlayPage at the final check, so
// the search outranks it.
TEST_F(PlayPageTest, TheLobbysPlayEntryFollowsTheLastPlayPageAndARunningSearch) {
  openInLobby("HomePage");
  auto manager = AppManager::managers().get<GameManager>();
  EXPECT_EQ(manager->pageName(), "PlayPage");
  manager->lastPageUsed = "SinglePlayPage";
  EXPECT_EQ(manager->pageName(), "SinglePlayPage");
  auto quick = AppManager::managers().get<QuickGame>();
  manager->setFinder(quick);
  quick->startQuickGameSearch();
  EXPECT_EQ(manager->pageName(), "QuickGamePage");
}

}  // namespace
}  // namespace qv::test
