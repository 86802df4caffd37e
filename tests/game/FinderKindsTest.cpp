/*
 * Starts the different kinds of finder and checks what each sends to the server, where it returns
 * the player afterwards and how it reaches the game. Training, tutorial, beast and campaign games
 * ask the server for an opponent with one message. Challenges and tournaments deal with a known
 * opponent: they run a countdown after the game is found and only then ask for the game to be
 * created. The tests play the server by pushing `gameFound`, `gameCanceled` and the like, and read
 * the outgoing messages from `sent` or, by name only, from `commands()`.
 */
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "game/finder/ChallengeFinder.h"
#include "game/finder/GameStarts.h"
#include "game/finder/SimpleFinders.h"
#include "game/finder/TournamentFinder.h"
#include "game/finder/TutorialFinder.h"
#include "game/records/Hero.h"
#include "ui/skin/ClipUtil.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

class FinderKindsTest : public test::LoaderTest {
 protected:
  // The hero is both the selected one and the one for battle. Its id 7 is the `heroId` in the
  // expected messages.
  void chooseHero(int level) { manager->setBattleHero(manager->setHero(Json{{"id", 7}, {"level", level}})); }
  // Collects the types of what the finder itself announces into `heard`, in order of arrival.
  Names heardOn(GameFinder& finder, std::initializer_list<EventType<GameFinderEvent>> types) {
    for (auto type : types)
      listeners.push_back(finder.on(type, [this](GameFinderEvent& e) { heard.push_back(e.type()); }));
    return {};
  }
  Names heard;
};

// Each start must send exactly one message. As the finder of the case before is still in place,
// this also shows that replacing it sends nothing on its behalf.
TEST_F(FinderKindsTest, EachServerOpponentKindSendsOneMessageAndNoSearchEvent) {
  chooseHero(5);
  int searchEvents = 0;
  listeners.push_back(
      manager->on(GameFinderEvent::ON_START_GAME_SEARCH, [&](GameFinderEvent&) { ++searchEvents; }));
  const struct {
    std::function<std::shared_ptr<GameFinder>()> start;
    // Compared whole, so an extra or missing field fails. Some kinds use `type` with `command`,
    // others a single `action`. The campaign kinds put the same `enemyId` under different keys:
    // `campaignEnemyId`, `sideQuestEnemyId` or `randomEnemyId`.
    Json body;
    std::string returnPage, victoryWindow;
  } cases[] = {
      {[] { return GameStarts::training({.characterId = 4, .difficulty = "hard"}); },
       {{"type", "play"},
        {"command", "findAiGame"},
        {"data", {{"heroId", 7}, {"difficulty", "hard"}, {"characterId", 4}}}},
       "SinglePlayPage",
       "VictoryWindow"},
      {[] { return GameStarts::tutorial(); },
       {{"type", "play"}, {"command", "findTutorialGame"}, {"data", Json::object()}},
       "SinglePlayPage",
       "VictoryWindow"},
      {[] { return GameStarts::slayTheBeast(); },
       {{"action", "play.slayTheBeast:find"}, {"data", {{"heroId", 7}}}},
       "SlayTheBeastPage",
       "BattleEndWithRewardWindow"},
      {[] { return GameStarts::campaignQuest({.enemyId = 3, .campaignId = 1, .environmentId = 2}); },
       {{"type", "play"},
        {"command", "findCampaignQuestGame"},
        {"data", {{"heroId", 7}, {"campaignEnemyId", 3}, {"campaignId", 1}, {"environmentId", 2}}}},
       "CampaignPage",
       "BattleEndWithRewardWindow"},
      {[] { return GameStarts::campaignSideQuest({.enemyId = 5, .campaignId = 1}); },
       {{"action", "play.campaign:findSideQuestGame"},
        {"data", {{"heroId", 7}, {"sideQuestEnemyId", 5}, {"campaignId", 1}}}},
       "CampaignPage",
       "BattleEndWithRewardWindow"},
      {[] { return GameStarts::campaignRandom({.enemyId = 6, .campaignId = 1}); },
       {{"type", "play"},
        {"command", "findCampaignRandomGame"},
        {"data", {{"heroId", 7}, {"randomEnemyId", 6}, {"campaignId", 1}}}},
       "CampaignPage",
       "VictoryWindow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body.dump());
    sent.clear();
    auto finder = c.start();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], c.body);
    EXPECT_EQ(finder->returnToPageName, c.returnPage);
    EXPECT_EQ(finder->victoryWindowClass, c.victoryWindow);
    EXPECT_FALSE(finder->searching);
    EXPECT_EQ(manager->finder(), finder);
  }
  // Counted over all the cases, since the listener sits on the manager and not on one finder.
  EXPECT_EQ(searchEvents, 0);
}

TEST_F(FinderKindsTest, ATrainingGameFoundAndStartedOpensTheSplashWithoutCountdownOrTurnTimer) {
  chooseHero(5);
  GameStarts::training({});
  // The test never calls `readyToLoad`: for a training game, being found is enough for the
  // player's side, and `startGame` brings the other.
  push("gameFound", {{"opponent", {{"name", "Bot"}}}});
  EXPECT_FALSE(manager->turnTimerEnabled);
  push("startGame");
  advanceMs(20);
  EXPECT_EQ(SectionManager::sectionName(), "GameSplash");
}

TEST_F(FinderKindsTest, TheTutorialRunsInTutorialModeAndAFreshPlayerGoesOnToMakeAHero) {
  AppManager::switches().isNewRegistration = true;
  TutorialFinder fresh(manager, loader);
  EXPECT_EQ(fresh.returnToPageName, "ChooseRace");
  EXPECT_EQ(fresh.returnToPageParams.getString("redirectOnHeroCreate"), "SinglePlayPage");
  // The switch is still on, but the player now has a hero, so the tutorial returns to the single
  // player page. Only a new registration without heroes is sent to choose a race.
  manager->updateHeroList(Json{{{"id", 1}, {"level", 1}}});
  EXPECT_EQ(TutorialFinder(manager, loader).returnToPageName, "SinglePlayPage");
  AppManager::switches().isNewRegistration = false;

  auto finder = GameStarts::tutorial();
  EXPECT_TRUE(manager->tutorialMode);
  push("gameFound", {{"opponent", {{"name", "Teacher"}}}});
  EXPECT_TRUE(manager->tutorialMode) << "the found game stays a tutorial";
}

// The gap counts in both directions: 10 against 14 is 4 and goes straight on, while 10 against 15
// and 15 against 10 are both 5 and ask. An opponent whose level never arrived raises no question.
TEST_F(FinderKindsTest, TheChallengeAsksFirstOnlyWhenTheLevelsDifferByMoreThanFour) {
  const struct {
    int mine;
    std::optional<int> theirs;
    bool asks;
  } cases[] = {{10, 14, false}, {10, 15, true}, {15, 10, true}, {10, std::nullopt, false}};
  for (const auto& c : cases) {
    // Folds both levels into one number for the failure message: 10 and 14 give 1014, and 10 with
    // no known level gives 999.
    SCOPED_TRACE(c.mine * 100 + c.theirs.value_or(-1));
    WindowManager::resetForTesting();
    chooseHero(c.mine);
    auto finder = std::make_shared<ChallengeFinder>(
        ChallengeFinder::Config{.opponentUserId = 3, .opponentUserName = "Rival", .initiating = true},
        manager, loader);
    manager->setFinder(finder);
    finder->find();
    if (c.theirs) push("opponentHeroChange", {{"hero", {{"id", 9}, {"user_id", 3}, {"level", *c.theirs}}}});
    // If this hero were taken for the rival's, the gap would be 30 and the 10 against 14 case
    // would wrongly ask.
    push("opponentHeroChange", {{"hero", {{"id", 8}, {"user_id", 4}, {"level", 40}}}});  // not this opponent
    finder->ready(*manager->hero());
    EXPECT_EQ(commands(), (Names{"challengeOpponent", "acceptChallengeGame"}));
    push("gameFound", {{"opponent", {{"name", "Rival's hero"}}}});
    // Lets the countdown run out; the levels are weighed only after it.
    advanceMs(4000);
    EXPECT_EQ(finder->confirmWindow() != nullptr, c.asks);
    if (c.asks) {
      // The request to create the game is held back while the question is open, and OK releases
      // it. Both paths therefore end in the same single command below.
      EXPECT_EQ(commands(), Names{});
      advanceMs(1000);
      clickOn(*finder->confirmWindow()->okButton());
    }
    EXPECT_EQ(commands(), Names{"createChallengeGame"});
    EXPECT_TRUE(manager->turnTimerEnabled);
  }
}

// The user id decides whether a cancel concerns this challenge. The message depends on who began
// it: the initiator is told that the other declined, the challenged player that the other gave up.
TEST_F(FinderKindsTest, AChallengeCancelledFromEitherSide) {
  chooseHero(10);
  for (bool initiating : {true, false}) {
    SCOPED_TRACE(initiating);
    WindowManager::resetForTesting();
    auto finder = std::make_shared<ChallengeFinder>(
        ChallengeFinder::Config{.opponentUserId = 3, .initiating = initiating}, manager, loader);
    manager->setFinder(finder);
    push("gameCanceled", {{"userName", "Other"}, {"userId", 4}});
    EXPECT_FALSE(finder->stopped) << "another user's cancel leaves the challenge alone";
    push("gameCanceled", {{"userName", "Rival"}, {"userId", 3}});
    EXPECT_TRUE(finder->stopped);
    EXPECT_EQ(topMessage(), ClipUtil::languageText(initiating ? "challange_finder_other_decline"
                                                              : "challange_finder_other_abandon"));
  }
  auto mine =
      std::make_shared<ChallengeFinder>(ChallengeFinder::Config{.opponentUserId = 3}, manager, loader);
  manager->setFinder(mine);
  // Drops whatever was sent so far, so that the cancel is the first message in `sent`.
  commands();
  mine->cancelChallengeAndReturn();
  EXPECT_EQ(sent.at(0),
            (Json{{"type", "play"}, {"command", "cancelChallenge"}, {"data", {{"opponentUserId", 3}}}}));
  EXPECT_EQ(manager->finder(), nullptr);
}

// One tournament finder goes through four calls in turn: the second replaces the first and is
// played, the third is stopped by the player, and the fourth ends in disqualification. After each
// of these endings a new prompt makes the same object usable again.
TEST_F(FinderKindsTest, TheTournamentCallFindCountdownAndStop) {
  auto tournament = AppManager::managers().create<TournamentFinder>();
  heardOn(*tournament, {GameFinderEvent::ON_GAME_AVAILABLE, GameFinderEvent::ON_DISQUALIFY});
  tournament->promptRequest(
      {{"levelCategoryId", 2}, {"tournamentMatchId", 11}, {"opponentUserId", 3}, {"heroId", 7}});
  auto window = tournament->requestWindow();
  // The later call wins: the window stays, but match 12 against user 4 takes the place of match
  // 11.
  tournament->promptRequest(
      {{"levelCategoryId", 2}, {"tournamentMatchId", 12}, {"opponentUserId", 4}, {"heroId", 7}});
  EXPECT_EQ(tournament->requestWindow(), window) << "one call window for two calls";
  EXPECT_EQ(tournament->tournamentMatchId, 12);
  EXPECT_TRUE(tournament->matchAvailable());

  manager->setFinder(tournament);
  tournament->find();
  // A second find during the search sends nothing, as the single expected message shows. That
  // message leaves out `levelCategoryId`.
  tournament->find();
  const Json match = {{"heroId", 7}, {"opponentUserId", 4}, {"tournamentMatchId", 12}};
  EXPECT_EQ(sent, (std::vector<Json>{{{"action", "play.tournament:find"}, {"data", match}}}));
  EXPECT_EQ(manager->pageName(), "TournamentGamePage");
  sent.clear();
  push("gameFound", {{"opponent", {{"name", "Rival"}}}});
  EXPECT_TRUE(loader->playerReady()) << "ready at once";
  advanceMs(4000);
  EXPECT_EQ(sent, (std::vector<Json>{{{"type", "play.tournament:createTournamentGame"}}}));
  // Asking for the game uses the match up, so a new prompt is needed before another search.
  EXPECT_FALSE(tournament->matchAvailable());

  tournament->promptRequest({{"tournamentMatchId", 13}, {"opponentUserId", 4}, {"heroId", 7}});
  manager->setFinder(tournament);
  tournament->find();
  // Leaves out the find message, so the stop comes first.
  sent.clear();
  tournament->stop();
  EXPECT_EQ(sent.at(0)["action"], "play.tournament:stop");
  EXPECT_EQ(sent.at(0)["data"]["tournamentMatchId"], 13);
  EXPECT_EQ(manager->finder(), nullptr);

  tournament->promptRequest({{"tournamentMatchId", 14}, {"opponentUserId", 4}, {"heroId", 7}});
  manager->setFinder(tournament);
  tournament->find();
  tournament->disqualified(Json::object());
  EXPECT_FALSE(tournament->searching || tournament->matchAvailable());
  EXPECT_EQ(topMessage(), ClipUtil::languageText("tournament_finder_disqualified"));
  // Four prompts give four announcements, even the one that reused the open window. Stopping adds
  // none, and the disqualification comes last.
  EXPECT_EQ(heard, (Names{"onGameAvailable", "onGameAvailable", "onGameAvailable", "onGameAvailable",
                          "onDisqualify"}));
}

}  // namespace
}  // namespace qv
