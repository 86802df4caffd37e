#include "game/service/Play.h"

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "game/finder/TournamentFinder.h"
#include "game/manager/BattleViews.h"
#include "game/records/Hero.h"
#include "platform/log/FailureBoundary.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

class PlayServiceTest : public test::BattleTest {
 protected:
  PlayServiceTest() {
    auto& views = BattleViews::hooks();
    views.challengeByPlayer = [this](const std::string& name, int id) {
      opened.push_back("challenge " + name + " " + std::to_string(id));
    };
    views.declineChallenge = [this](const std::string& name, int) { opened.push_back("decline " + name); };
    views.openQuestComplete = [this](const Json& quest, const std::shared_ptr<Hero>&) {
      opened.push_back("quest " + quest["id"].dump());
    };
    views.openLevelUp = [this](const Json&) { opened.push_back("levelUp"); };
  }
  ~PlayServiceTest() override { BattleViews::hooks() = {}; }
  Names opened;
};

TEST_F(PlayServiceTest, CommandsCarryDataOnlyWithAPayload) {
  Play::surrender();
  Play::reportPauseGame(false);
  Play::command("findTutorialGame", Json::object());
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
    if (!sent.empty()) {
      EXPECT_EQ(sent[0]["data"], challenge) << "the busy answer carries the push's own data";
    }
    EXPECT_EQ(commands(), c.commands);
    EXPECT_EQ(opened, c.opened);
  }
}

TEST_F(PlayServiceTest, AnnouncementsAndMatchmakingPushes) {
  manager->setBattleHero(std::make_shared<Hero>(Json{{"id", 1}, {"name", "Aldric"}, {"level", 3}}));
  push("levelUp", {{"level", 4}});
  EXPECT_EQ(manager->hero()->level, 4) << "a level-up outside a battle updates the selected hero";
  push("completeQuest", {{"quests", {{{"id", 1}}, {{"id", 2}}, {{"id", 3}}}}});
  EXPECT_EQ(opened, (Names{"levelUp", "quest 1", "quest 2", "quest 3"}));

  opened.clear();
  push("gameCanceled", {{"userName", "Rival"}, {"userId", 7}});
  EXPECT_TRUE(opened.empty()) << "matchmaking pushes without a finder are ignored";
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
  FailureBoundary::setReporter([&reported](const std::string& where, const std::string& what) {
    reported.push_back(where + ": " + what);
  });
  BattleViews::hooks().openLevelUp = [](const Json&) { throw std::runtime_error("no level window"); };
  push("levelUp", {{"level", 2}});
  FailureBoundary::setReporter(nullptr);
  EXPECT_EQ(reported, (Names{"play push levelUp: no level window"}));
  push("challengedPlayerBusy");  // the service goes on
}

}  // namespace
}  // namespace qv
