/*
 * Plays both sides of a challenge between two players, from opening the page to a found game, a
 * withdrawal or an early exit. openChallenge() brings the page up and answers its hero list,
 * push() delivers decoded server messages to the play listeners, and sentCount() and sentOf() show
 * what the page sent in return. The page and the battle manager share the finder and, once a game
 * is found, the opponent hero, so the tests check who still holds each of them afterwards.
 */
#include <gtest/gtest.h>

#include "PlayHubTest.h"
#include "game/finder/ChallengeFinder.h"
#include "game/hero/HeroChooser.h"
#include "game/manager/GameLoader.h"
#include "game/records/Hero.h"
#include "game/service/Play.h"
#include "game/service/PlayMessage.h"
#include "play/challenge/ChallengeGamePage.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/content/LoadingPanel.h"
#include "ui/skin/ClipUtil.h"
#include "ui/window/WindowManager.h"

namespace qv::test {
namespace {

// Pushes carrying this user id concern the page's opponent; the test uses id 4 for a player who
// must be ignored.
constexpr int kRival = 9;

class ChallengeGamePageTest : public PlayHubTest {
 public:
  std::shared_ptr<ChallengeGamePage> page() {
    return std::dynamic_pointer_cast<ChallengeGamePage>(section()->page());
  }
  // The hero list has to be answered before a test goes on, since hero 7 from it is what the page
  // pre-selects and reports. The accept parameter is left out altogether for the challenger, not
  // sent as false.
  void openChallenge(bool accept) {
    Params params{{"opponentUserId", kRival}, {"opponentUserName", "Rival"}};
    if (accept) params.set("accept", true);
    openInLobby(ChallengeGamePage::kName, params);
    ASSERT_TRUE(page());
    ASSERT_TRUE(answer("profile:getHeroList", true, Json::array({hero(7, 10)})));
    settle();
  }
  // Enters after the socket: the data is decoded by message name and dispatched straight to the
  // listeners. A failed ASSERT_TRUE returns from this helper alone, so the calling test carries
  // on.
  static void push(const std::string& name, const Json& data) {
    auto message = play::decode(name, data);
    ASSERT_TRUE(message) << name;
    Play::dispatch(*message);
  }
  std::size_t sentCount(const std::string& action) { return sentOf(action).size(); }
};

// The challenger's page sends the challenge, reports its hero, follows the opponent's choices,
// declares ready once and tells the loader its side is ready after the found game's pictures.
TEST_F(ChallengeGamePageTest, TheChallengerFollowsTheOpponentToAFoundGame) {
  openChallenge(false);
  ASSERT_EQ(sentOf("challengeOpponent").size(), 1u);
  EXPECT_EQ(sentOf("challengeOpponent")[0].data, Json({{"opponentUserId", kRival}}));
  EXPECT_EQ(manager()->finder(), page()->finder());
  ASSERT_EQ(sentCount("reportHeroChange"), 1u) << "the pre-selected hero is reported";
  EXPECT_EQ(sentOf("reportHeroChange")[0].data, Json({{"heroId", 7}}));
  EXPECT_TRUE(page()->opponentHolder()->preloading());

  push("opponentHeroChange", {{"hero", hero(21, 12)}, {"userId", kRival}});
  ASSERT_TRUE(page()->opponent());
  // Held weakly so that the test itself doesn't keep the hero alive; a shared pointer here would
  // make the later expired() check fail.
  std::weak_ptr<Hero> first = page()->opponent();
  EXPECT_TRUE(page()->opponentHolder()->item());
  push("opponentHeroChange", {{"hero", hero(22, 13)}, {"userId", 4}});
  EXPECT_EQ(page()->opponent()->id, 21) << "another player's change is not this opponent's";
  push("opponentHeroChange", {{"hero", hero(23, 14)}, {"userId", kRival}});
  EXPECT_EQ(page()->opponent()->id, 23);
  EXPECT_TRUE(first.expired()) << "a replaced hero is let go of";

  // The second click must add nothing: one acceptChallengeGame is expected for the two clicks.
  clickOn(page()->readyButton());
  clickOn(page()->readyButton());
  ASSERT_EQ(sentCount("acceptChallengeGame"), 1u);
  EXPECT_EQ(sentOf("acceptChallengeGame")[0].data, Json({{"opponentUserId", kRival}, {"heroId", 7}}));
  EXPECT_TRUE(page()->readyButton()->disabled());
  EXPECT_TRUE(page()->heroChooser()->disabled());

  // Fetched before the push so that playerReady() can be read right after the found game is
  // handled.
  auto loader = AppManager::managers().get<GameLoader>();
  push("gameFound", {{"opponent", hero(23, 14)}, {"enemy", {{"id", kRival}, {"name", "Rival"}}}});
  EXPECT_EQ(page()->opponent(), manager()->opponent());
  EXPECT_TRUE(loader->playerReady());
  // A change after the found game leaves the battle's opponent with the battle manager.
  std::weak_ptr<Hero> battleOpponent = manager()->opponent();
  // Page and manager hold the same hero 23 at this point. Hero 24 arrives for the page, yet the
  // manager must keep 23 alive and unchanged, because the battle is built on it.
  push("opponentHeroChange", {{"hero", hero(24, 14)}, {"userId", kRival}});
  EXPECT_FALSE(battleOpponent.expired());
  EXPECT_EQ(manager()->opponent()->id, 23);
  // Four seconds of test time pass before counting, so a repeated createChallengeGame or a late
  // cancel within that span would show up.
  advanceMs(4000);
  EXPECT_EQ(sentCount("createChallengeGame"), 1u);
  EXPECT_EQ(sentCount("cancelChallenge"), 0u);
}

// The challenged side sends no challenge, shows a hero the server relayed before the page was
// built, and goes back to the play page with one warning when the challenger withdraws.
TEST_F(ChallengeGamePageTest, TheChallengedSideShowsTheKnownHeroAndReturnsOnACancel) {
  // Has to come before the page opens: no opponentHeroChange is pushed in this test, so hero 31
  // can reach the page only through the manager.
  manager()->setChallengeOpponentHero(hero(31, 9));
  openChallenge(true);
  EXPECT_EQ(sentCount("challengeOpponent"), 0u);
  ASSERT_TRUE(page()->opponent());
  EXPECT_EQ(page()->opponent()->id, 31);
  EXPECT_TRUE(page()->opponentHolder()->item());

  push("gameCanceled", {{"userName", "Rival"}, {"userId", kRival}});
  EXPECT_EQ(topMessage(), ClipUtil::languageText("challange_finder_other_abandon"));
  settle();
  EXPECT_EQ(section()->page()->name(), "PlayPage");
  EXPECT_EQ(sentCount("cancelChallenge"), 0u) << "nothing is sent back to a withdrawn challenge";
  EXPECT_TRUE(manager()->challengeOpponentHero().is_null());
}

// However the page is left before a game was found, the challenge is withdrawn once.
TEST_F(ChallengeGamePageTest, LeavingWithdrawsTheChallengeOnce) {
  // Each way out takes the fixture as an argument, which lets the lambdas in the table work
  // without captures.
  const struct {
    const char* how;
    std::function<void(ChallengeGamePageTest&)> leave;
  } cases[] = {
      {"stop", [](ChallengeGamePageTest& t) { clickOn(t.page()->stopButton()); }},
      {"lobby bars", [](ChallengeGamePageTest&) { SectionManager::moveToPage("HomePage"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    // Counted afresh in each round, so the check is for one more withdrawal, whatever the round
    // before has sent.
    const auto before = sentCount("cancelChallenge");
    openChallenge(false);
    c.leave(*this);
    settle();
    ASSERT_EQ(sentCount("cancelChallenge"), before + 1);
    EXPECT_EQ(sentOf("cancelChallenge").back().data, Json({{"opponentUserId", kRival}}));
    EXPECT_EQ(manager()->finder(), nullptr);
    // Leaving for the home page again must not withdraw a second time, also when the stop button
    // has already ended the challenge.
    SectionManager::moveToPage("HomePage");
    settle();
    EXPECT_EQ(sentCount("cancelChallenge"), before + 1);
  }
}

}  // namespace
}  // namespace qv::test
