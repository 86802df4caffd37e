/*
 * Feeds server pushes to the play service and checks what comes out on three sides: the commands
 * sent back, the windows asked for and the state of the battle manager and its finder. Windows go
 * through an installed owner that only records them, so no real window is needed to see that one
 * was requested. What a push does depends on the finder that is set and on whether a table has
 * been reported, so the tests set these up before pushing. The last two tests cover an owner that
 * throws and an owner that is absent.
 */
#include "game/service/Play.h"

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "core/section/SectionManager.h"
#include "game/RecordingWindowOwner.h"
#include "game/finder/ChallengeFinder.h"
#include "game/finder/TournamentFinder.h"
#include "game/records/Hero.h"
#include "platform/log/FailureBoundary.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/skin/ClipUtil.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

class PlayServiceTest : public test::BattleTest {
 protected:
  // Clears the owner slot whichever owner fills it by then, so a replacement set inside a test
  // does not reach the next one.
  ~PlayServiceTest() override { test::RecordingWindowOwner::uninstall(); }
  std::shared_ptr<test::RecordingWindowOwner> owner = test::RecordingWindowOwner::install();
  // Refers into the owner's own list, so owner has to be declared before it. The fixture's pointer
  // keeps the recorder alive, and this reference valid, even after another owner is installed.
  Names& opened = owner->opened;
};

TEST_F(PlayServiceTest, CommandsCarryDataOnlyWithAPayload) {
  Play::surrender();
  Play::reportPauseGame(false);
  Play::command("findTutorialGame", Json::object());
  // surrender has no payload and so no "data" key, while an empty object still counts as a payload
  // and is sent. A pause of false travels as the state 0.
  EXPECT_EQ(sent, (std::vector<Json>{
                      {{"type", "play"}, {"command", "surrender"}},
                      {{"type", "play"}, {"command", "reportPauseGame"}, {"data", {{"state", 0}}}},
                      {{"type", "play"}, {"command", "findTutorialGame"}, {"data", Json::object()}}}));
}

TEST_F(PlayServiceTest, AChallengeIsBusyOnlyForASearchingTournamentFinder) {
  auto tournament = std::make_shared<TournamentFinder>(manager, nullptr);
  struct Case {
    std::shared_ptr<GameFinder> finder;
    bool searching;
    Names commands;
    Names opened;
  };
  // Both conditions are needed for the busy answer: an idle tournament finder and a searching
  // plain finder each let the challenge window open.
  const Case cases[] = {
      {tournament, true, {"challengedPlayerBusy"}, {}},
      {tournament, false, {}, {"challenge Rival 7"}},
      {std::make_shared<GameFinder>(manager, nullptr), true, {}, {"challenge Rival 7"}},
  };
  for (const auto& c : cases) {
    manager->setFinder(c.finder);
    c.finder->searching = c.searching;
    opened.clear();
    const Json challenge = {{"userName", "Rival"}, {"userId", 7}};
    push("challengeByPlayer", challenge);
    // Looks into sent before commands() is called, because commands() empties it.
    if (!sent.empty()) {
      EXPECT_EQ(sent[0]["data"], challenge) << "the busy answer carries the push's own data";
    }
    EXPECT_EQ(commands(), c.commands);
    EXPECT_EQ(opened, c.opened);
  }
}

// The challenged player is busy: the player is told, the challenge is withdrawn and the page is
// left for the play page; a busy answer meets nothing else.
TEST_F(PlayServiceTest, ABusyAnswerToAChallengeEndsItAndIsTold) {
  auto challenge = std::make_shared<ChallengeFinder>(
      ChallengeFinder::Config{.opponentUserId = 3, .opponentUserName = "Rival", .initiating = true}, manager,
      nullptr);
  manager->setFinder(challenge);
  challenge->find();
  // Drops what find() has sent, so the check below sees only the command that the busy answer
  // causes.
  commands();
  push("challengedPlayerBusy");
  auto box = std::dynamic_pointer_cast<AlertWindow>(WindowManager::topModalWindow());
  ASSERT_TRUE(box);
  EXPECT_EQ(box->message(), ClipUtil::languageText("challanged_player_busy"));
  EXPECT_EQ(commands(), Names{"cancelChallenge"});
  EXPECT_EQ(manager->finder(), nullptr) << "the search is over: nothing spins";
  EXPECT_EQ(SectionManager::sectionName(), "GamePage");

  WindowManager::resetForTesting();
  // Without initiating this finder stands for the challenged side: the same push leaves it in
  // place and sends nothing.
  auto accepted =
      std::make_shared<ChallengeFinder>(ChallengeFinder::Config{.opponentUserId = 3}, manager, nullptr);
  manager->setFinder(accepted);
  push("challengedPlayerBusy");
  EXPECT_EQ(manager->finder(), accepted) << "the challenged side's page is not the one refused";
  EXPECT_EQ(commands(), Names{});
}

TEST_F(PlayServiceTest, AnnouncementsAndMatchmakingPushes) {
  // A level-up takes two routes. With no table reported it only changes the hero, here from level
  // 3 to 4; with a table it also asks for the window. A push with three quests asks for three
  // windows, in the order of the list.
  manager->setBattleHero(std::make_shared<Hero>(Json{{"id", 1}, {"name", "Aldric"}, {"level", 3}}));
  push("levelUp", {{"level", 4}});
  EXPECT_EQ(manager->hero()->level, 4) << "a level-up outside a battle updates the selected hero";
  EXPECT_TRUE(opened.empty()) << "and opens nothing over the lobby";
  manager->reportInitializedTable(table);
  push("levelUp", {{"level", 5}});
  push("completeQuest", {{"quests", {{{"id", 1}}, {{"id", 2}}, {{"id", 3}}}}});
  EXPECT_EQ(opened, (Names{"levelUp", "quest 1", "quest 2", "quest 3"}));
  manager->removeTable();

  opened.clear();
  push("gameCanceled", {{"userName", "Rival"}, {"userId", 7}});
  EXPECT_TRUE(opened.empty()) << "matchmaking pushes without a finder are ignored";
  // With a finder set, the same cancellation as before now has two effects: the decline window is
  // asked for and the finder is stopped.
  manager->setFinder(std::make_shared<GameFinder>(manager, nullptr));
  push("gameCanceled", {{"userName", "Rival"}, {"userId", 7}});
  EXPECT_EQ(opened, (Names{"decline Rival"}));
  EXPECT_TRUE(manager->finder()->stopped);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(PlayServiceTest, AHandlerThatThrowsIsReportedThroughTheFailureBoundary) {
  std::vector<std::string> reported;
  // The reporter writes into a local list by reference, so it is taken off again before the test
  // returns.
  FailureBoundary::setReporter([&reported](const std::string& where, const std::string& what) {
    reported.push_back(where + ": " + what);
  });
  struct ThrowingOwner : test::RecordingWindowOwner {
    void openLevelUp(const Json&) override { throw std::runtime_error("no level window"); }
  };
  AppManager::managers().set<BattleWindowOwner>(std::make_shared<ThrowingOwner>());
  // A level-up opens a window only in a battle; without this table openLevelUp would not be
  // reached and nothing would be thrown.
  manager->reportInitializedTable(table);
  push("levelUp", {{"level", 2}});
  FailureBoundary::setReporter(nullptr);
  EXPECT_EQ(reported, (Names{"play push levelUp: no level window"}));
  push("challengedPlayerBusy");  // the service goes on
}

// With the owner slot null, a window request turns into a report that names the kind of window,
// not the player or the level. The level-up needs a reported table to get that far.
TEST_F(PlayServiceTest, AWindowOwedWithNoLayerToOpenItIsReported) {
  std::vector<std::string> reported;
  FailureBoundary::setReporter([&reported](const std::string& where, const std::string& what) {
    reported.push_back(where + ": " + what);
  });
  test::RecordingWindowOwner::uninstall();
  manager->reportInitializedTable(table);
  push("levelUp", {{"level", 2}});
  push("challengeByPlayer", {{"userName", "Mira"}, {"userId", 7}});
  FailureBoundary::setReporter(nullptr);
  EXPECT_EQ(reported,
            (Names{"battle view level up: no layer opens it", "battle view challenge: no layer opens it"}));
}

}  // namespace
}  // namespace qv
