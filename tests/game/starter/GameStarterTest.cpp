/*
 * Runs the tutorial, training and campaign starters against a recording finder and checks what
 * they ask for before a battle loads. A starter gets its finder from a factory in StarterHooks and
 * passes its parameters to find(); training first requests two lists and opens a dialog, and a
 * bribe goes through PurchaseHooks instead. Hooks, data directory and training state are shared
 * beyond one test, so the fixture sets them up and puts them back. Server answers and the passing
 * of time come from the test, so their order matters.
 */
#include <gtest/gtest.h>

#include "../BattleFixture.h"
#include "core/storage/StorageManager.h"
#include "game/campaign/Campaign.h"
#include "game/campaign/CampaignEnemy.h"
#include "game/hero/PurchaseHooks.h"
#include "game/objective/GameObjective.h"
#include "game/starter/CampaignGameStarter.h"
#include "game/starter/StarterHooks.h"
#include "game/starter/TrainingGameStarter.h"
#include "game/starter/TutorialGameStarter.h"
#include "platform/display/SimpleButton.h"
#include "platform/storage/DataDirectory.h"
#include "support/TempDir.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/boxes/ResizeableAlertWindow.h"
#include "ui/controls/ComboField.h"
#include "ui/window/WindowManager.h"

namespace qv {
namespace {

// A finder that records what it was asked and whether the objective was in place by then.
class RecordingFinder : public GameFinder {
 public:
  // The objective is sampled inside the call, because after start() returns an objective installed
  // too late would look the same as one installed in time. A missing manager counts as no
  // objective.
  void find(const Params& params) override {
    GameFinder::find(params);
    asked = params.toJson();
    auto manager = AppManager::managers().get<GameManager>();
    objectiveAtFind = manager && manager->objective();
  }
  // Counts in place of the base step, so whatever the base does here does not run in these tests.
  void readyToLoad() override { ++ready; }

  Json asked;
  bool objectiveAtFind = false;
  int ready = 0;
};

class GameStarterTest : public test::BattleTest {
 protected:
  // The directory is switched before the storage is made, so that what the storage reads or writes
  // belongs to the temporary one.
  GameStarterTest() {
    DataDirectory::set(dir.path());
    storage = std::make_shared<StorageManager>();
    AppManager::managers().set<StorageManager>(storage);
    TrainingGameStarter::resetForTesting();
    auto& hooks = StarterHooks::hooks();
    // A new recorder is made per call and kept in the fixture, so finder is the one from the
    // latest start and its counts begin at zero again.
    auto make = [this] {
      finder = std::make_shared<RecordingFinder>();
      return finder;
    };
    hooks.tutorialFinder = hooks.aiFinder = hooks.campaignQuestFinder = hooks.campaignSideQuestFinder =
        hooks.campaignRandomFinder = make;
    hooks.tutorialObjective = [] { return std::make_shared<GameObjective>(); };
  }
  // The factories capture this fixture, and a test's purchase hook may capture its locals by
  // reference. Left in place, they would reach into dead objects when a later test starts a game.
  ~GameStarterTest() override {
    StarterHooks::hooks() = {};
    PurchaseHooks::hooks() = {};
    TrainingGameStarter::resetForTesting();
    DataDirectory::set({});
  }
  // Plays the server's message that a game was found. Without an avatar the key is absent, not
  // null.
  void found(bool opponentHasAvatar) {
    Json opponent = {{"id", 2}, {"name", "Grukk"}};
    if (opponentHasAvatar)
      opponent["avatar"] = {{"layers", Json::array({{{"image", "/data/avatar/grukk.png"}, {"depth", 1}}})}};
    push("gameFound",
         {{"enemy", {{"name", "Grukk"}}}, {"hero", {{"id", 1}, {"name", "Aldric"}}}, {"opponent", opponent}});
  }
  // Null means either that no modal window is open or that the top one is of another type.
  std::shared_ptr<ResizeableAlertWindow> dialog() {
    return std::dynamic_pointer_cast<ResizeableAlertWindow>(WindowManager::topModalWindow());
  }

  // Declared before the storage, so it is destroyed after the fixture's own hold on the storage is
  // gone.
  test::TempDir dir;
  std::shared_ptr<StorageManager> storage;
  std::shared_ptr<RecordingFinder> finder;
};

TEST_F(GameStarterTest, TheTutorialInstallsItsFinderThenItsObjectiveAndWaitsForThePictures) {
  for (bool avatar : {true, false}) {
    SCOPED_TRACE(avatar ? "an opponent with an avatar" : "an opponent without an avatar");
    // The flag is static; left true by the first round, it would make the check after start()
    // prove nothing in the second.
    TutorialGameStarter::tutorialStarted = false;
    auto starter = TutorialGameStarter::create();
    starter->start();
    EXPECT_TRUE(TutorialGameStarter::tutorialStarted) << "before the server answers";
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(manager->finder(), finder);
    EXPECT_TRUE(finder->objectiveAtFind) << "the objective survives the finder's installation";
    // Fetched while the starter pointer still exists, since it is given up before the window
    // closes.
    auto wait = starter->progress();
    ASSERT_NE(wait, nullptr);
    EXPECT_FALSE(wait->closed());
    starter.reset();  // the start keeps itself alive
    found(avatar);
    // One is right in both rounds because the second start made a new recorder.
    EXPECT_EQ(finder->ready, 1) << "the battle is loaded in either case";
    EXPECT_TRUE(wait->closed());
  }
}

TEST_F(GameStarterTest, TrainingRemembersTheChoiceForTheNextStart) {
  auto starter = TrainingGameStarter::create({.returnToPageName = "CampaignPage"});
  starter->start();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].procedure, "play.getActiveCharacters");
  EXPECT_EQ(calls[1].procedure, "play.getAiDifficulties");
  // Answers go to the waiting calls in order, characters first, and take them off the list. That
  // is why a later start counts two calls again and not four.
  reply(Json::array({{{"id", 3}, {"code", "human_knight"}, {"name", "Human Knight"}}}));
  EXPECT_EQ(dialog(), nullptr) << "waits for both lists";
  failCall();
  ASSERT_NE(dialog(), nullptr) << "a failed list still opens the dialog";
  EXPECT_EQ(starter->characterCombo()->value(), "0") << "the random choice at first";
  starter->characterCombo()->setValue("3");
  advanceMs(600);
  clickOn(*dialog()->okButton());
  ASSERT_NE(finder, nullptr);
  // The combo's string "3" arrives as a number, and without a difficulty list the request falls
  // back to "random".
  EXPECT_EQ(finder->asked, (Json{{"characterId", 3}, {"difficulty", "random"}}));
  EXPECT_EQ(finder->returnToPageName, "CampaignPage");
  EXPECT_EQ(storage->getVar(TrainingGameStarter::kCharacterKey), Json(3));
  advanceMs(1000);

  auto again = TrainingGameStarter::create();
  again->start();
  // One failure makes the pair count as not loaded, so even the characters that did arrive are
  // requested again.
  ASSERT_EQ(calls.size(), 2u) << "the failed list is asked again, both are";
  reply(Json::array({{{"id", 3}, {"code", "human_knight"}, {"name", "Human Knight"}}}));
  reply(Json::array({{{"id", 1}, {"code", "easy"}, {"name", "Easy"}}}));
  ASSERT_NE(dialog(), nullptr);
  EXPECT_EQ(again->characterCombo()->value(), "3") << "preset to the stored choice";
  again->difficultyCombo()->setValue("easy");
  advanceMs(600);
  clickOn(*dialog()->okButton());
  EXPECT_EQ(finder->asked, (Json{{"characterId", 3}, {"difficulty", "easy"}}));
  advanceMs(1000);

  // The lists outlive the starter that loaded them. This starter is a temporary whose pointer is
  // gone after the statement, yet its dialog stays open and usable.
  TrainingGameStarter::create()->start();
  EXPECT_TRUE(calls.empty()) << "both lists held: the dialog opens at once";
  auto last = dialog();
  ASSERT_NE(last, nullptr);
  advanceMs(600);
  clickOn(*last->cancelButton());
  advanceMs(1000);
  EXPECT_TRUE(last->closed());
  // A new finder would have replaced this one and its request, so the old values show that none
  // was made.
  EXPECT_EQ(finder->asked, (Json{{"characterId", 3}, {"difficulty", "easy"}})) << "cancel starts nothing";
}

TEST_F(GameStarterTest, ACampaignFightSetsTheCampaignAndABribeIsBoughtForTheEnemy) {
  auto campaign = std::make_shared<Campaign>(Json{{"id", 7}});
  auto starter = CampaignGameStarter::create({campaign});
  CampaignEnemy enemy(Json{{"id", 12}, {"code", "bandit_chief"}, {"environment_id", 4}});
  // Another campaign is put in place first, so the check below shows that the attack replaced it.
  manager->campaign = std::make_shared<Campaign>(Json{{"id", 1}});
  starter->attackQuestEnemy(enemy);
  EXPECT_EQ(finder->asked, (Json{{"campaignEnemyId", 12}, {"campaignId", 7}, {"environmentId", 4}}));
  EXPECT_EQ(manager->campaign, campaign);
  // A random enemy goes out under its own key, and as this row has no environment, the exact
  // comparison also shows that none is sent.
  starter->attackRandomEnemy(Json{{"id", 5}});
  EXPECT_EQ(finder->asked, (Json{{"randomEnemyId", 5}, {"campaignId", 7}}));

  Json bought;
  int completions = 0;
  PurchaseHooks::hooks().buyInGold = [&](const std::shared_ptr<Hero>&, const Json& params,
                                         PurchaseHooks::Complete complete) {
    bought = params;
    ++completions;
    complete(Json{{"cards", Json::array({{{"code", "gold_idol"}}})}});
  };
  starter->bribeQuestEnemy(enemy);
  // The enemy is named by its code here, not by the id used for an attack.
  EXPECT_EQ(bought,
            (Json{{"service", "bribe_enemy"}, {"translationCode", "bribe_enemy"}, {"code", "bandit_chief"}}));
  EXPECT_EQ(completions, 1);
  starter->destroy();
  EXPECT_EQ(starter->campaign(), nullptr);
}

}  // namespace
}  // namespace qv
