/*
 * Checks the notice windows for level-ups, quests, achievements and rewards, from the push that
 * opens them to the click that closes them. Some need something first: the level-up asks the
 * server for its stat rows, and an achievement waits for its picture. The tests answer or fail
 * those requests by hand and run the clock before they look for the window on top. Notices stack,
 * so the last one opened is the first one met.
 */
#include <gtest/gtest.h>

#include "assets/images/ImageLibrary.h"
#include "game/campaign/Quest.h"
#include "game/records/Hero.h"
#include "game/tutorial/TutorialPopup.h"
#include "hud/result/LevelUp.h"
#include "hud/result/NewAchievement.h"
#include "hud/result/QuestCompleteWindow.h"
#include "hud/result/ResultTestFixture.h"
#include "hud/result/RewardWindow.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "support/net/FakeHttpClient.h"
#include "ui/base/ZOrder.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/controls/IncrementField.h"

namespace qv {
namespace {

class NoticesTest : public test::ResultTest {
 protected:
  std::string text(const Window& window, const std::string& path) {
    auto field = SkinParts::find<TextField>(window.visual(), path);
    return field ? field->text() : "<none>";
  }
  void pushGift(int amount) {
    // Goes through the router and not the battle's push(), so a gift can arrive without a battle
    // running.
    router->route({{"type", "gift"}, {"command", "generalGoldGift"}, {"data", {{"amount", amount}}}});
    advanceMs(1000);
  }
  // A level-up over a hero at hp 10 and might 5 with 3 points, and its stat rows delivered.
  std::shared_ptr<LevelUp> levelUp() {
    startBattle();
    push("levelUp", {{"level", 8}, {"stat_points", 3}, {"hp", 10}, {"might", 5}});
    // The push does not open the window yet. It first asks for the stat rows, and the window is
    // there once they are delivered.
    EXPECT_EQ(pending(), (std::vector<std::string>{"hero.getHeroStats"}));
    EXPECT_EQ(calls.front().params, (Json{{"heroId", 1}}));
    reply(Json::array({{{"code", "hp"}, {"name", "Hit points"}, {"cost", 1}, {"upgrade", 5}},
                       {{"code", "might"}, {"name", "Might"}, {"cost", 2}, {"upgrade", 1}},
                       {{"code", "ep"}, {"name", "Energy"}, {"cost", 1}, {"upgrade", 0.5}}}));
    advanceMs(1000);
    return top<LevelUp>();
  }
};

TEST_F(NoticesTest, TheLevelUpSpendsPointsByTheRuleAndSavesThem) {
  auto window = levelUp();
  ASSERT_NE(window, nullptr);
  EXPECT_GE(window->overlay()->zOrder(), ZOrder::IMPORTANT_MODAL_WINDOW);
  const auto& rows = window->statsItems();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(text(*window, "stat_points"), "3 points left");
  // Energy rises by 0.5, which is no whole step, so the row stays locked both ways although its
  // cost of 1 could be paid.
  EXPECT_TRUE(rows[2]->disabledIncrement() && rows[2]->disabledDecrement()) << "upgrade below 1";

  // Might costs 2 and rises by 1: 5 becomes 6 and 3 - 2 = 1 point is left. That is enough for hit
  // points, which cost 1 and rise by 5.
  clickOn(*rows[1]->incrementButton());
  EXPECT_EQ(rows[1]->value(), "6");
  EXPECT_EQ(window->remainPoints(), 1);
  EXPECT_TRUE(rows[1]->disabledIncrement()) << "cost 2 with 1 left";
  EXPECT_FALSE(rows[0]->disabledIncrement());
  clickOn(*rows[0]->incrementButton());
  EXPECT_EQ(rows[0]->value(), "15");
  EXPECT_EQ(window->remainPoints(), 0);
  // Taking a step back returns its cost, so the 1 point is free again, and 10 is the hero's own
  // value, the lowest the row goes.
  clickOn(*rows[0]->decrementButton());
  EXPECT_EQ(rows[0]->value(), "10");
  EXPECT_TRUE(rows[0]->disabledDecrement()) << "never below the hero's value";
  EXPECT_EQ(text(*window, "stat_points"), "1 points left");

  // Going back must not close the level-up. The OK click that follows still finds the window open.
  top()->goBack();
  clickPart(*window, "ok");
  ASSERT_EQ(pending(), (std::vector<std::string>{"hero.updateHeroStatPoints"}));
  // The stats go out as the texts of their rows, while the hero id and the points left go out as
  // numbers. The push carried no energy value, so that row sends "0".
  EXPECT_EQ(calls.front().params,
            (Json{{"hp", "10"}, {"might", "6"}, {"ep", "0"}, {"heroId", 1}, {"stat_points", 1}}));
  failCall();
  advanceMs(1000);
  auto warning = top<AlertWindow>();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->message(), "The stats could not be saved.");
  EXPECT_FALSE(window->closed()) << "the choices stay for another try";
  // The warning lies on top of the level-up, so it is closed before OK is clicked a second time.
  clickOn(*warning->okButton());
  advanceMs(1000);
  clickPart(*window, "ok");
  ASSERT_EQ(pending(), (std::vector<std::string>{"hero.updateHeroStatPoints"}));
  // The hero row in the answer is written into the battle's hero, and this answer is also what
  // closes the window.
  reply({{"hero", {{"might", 6}, {"stat_points", 1}}}});
  EXPECT_EQ(manager->hero()->might, 6);
  EXPECT_TRUE(window->closed());
}

TEST_F(NoticesTest, ALevelUpWhoseStatsFailStillOpensAndSavesThePoints) {
  startBattle();
  push("levelUp", {{"level", 3}, {"stat_points", 2}});
  failCall();
  advanceMs(1000);
  auto window = top<LevelUp>();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->statsItems().empty());
  // Without rows there is no stat to send, and both points are reported as unspent.
  EXPECT_EQ(window->saveParams(), (Json{{"heroId", 1}, {"stat_points", 2}}));
}

TEST_F(NoticesTest, PushesOpenTheNoticesInOrder) {
  startBattle();
  push("completeQuest", {{"quests",
                          {{{"id", 4}, {"name", "One"}, {"reward_gold", 20}, {"reward_exp", 0}},
                           {{"id", 5}, {"name", "Two"}, {"reward_gold", 10}, {"reward_exp", 30}}}}});
  push("newAchievement", {{"code", "first_blood"}, {"name", "First blood"}, {"description", "Won once."}});
  pushGift(50);
  advanceMs(1000);
  std::vector<std::string> shown;
  // Each round closes the top notice and so uncovers the one before it. The list therefore comes
  // out in reverse: the gift was pushed last and is read first, and quest One is read last.
  while (auto window = top<NoticeWindow>()) {
    if (auto quest = std::dynamic_pointer_cast<QuestCompleteWindow>(window)) {
      shown.push_back("quest " + quest->quest()->name);
      // Quest One has 0 experience and Two has 30, so the two sides agree for One when the block
      // is hidden and for Two when it is shown.
      EXPECT_EQ(quest->quest()->name == "One", !SkinParts::findObject(window->visual(), "exp")->visible())
          << "no experience, no experience block";
    } else if (auto achievement = std::dynamic_pointer_cast<NewAchievement>(window)) {
      shown.push_back("achievement " + text(*window, "heading"));
    } else if (auto reward = std::dynamic_pointer_cast<RewardWindow>(window)) {
      shown.push_back("reward " + text(*window, "description"));
    } else {
      ADD_FAILURE() << "an unexpected notice";
      // A window of another kind is not clicked away here, so without leaving the loop it would be
      // found on top for ever.
      break;
    }
    clickPart(*window, "ok");
    advanceMs(1000);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"reward You received 50 gold.", "achievement First blood",
                                             "quest Two", "quest One"}));
}

// The notice waits for its picture, and shows without it once the picture is given up: the skin's
// medal stands in.
TEST_F(NoticesTest, AnAchievementShowsWithItsPictureOrWithTheMedalWhenThePictureFails) {
  auto http = std::make_shared<test::FakeHttpClient>();
  // With no reload rounds a single 404 makes the library give the picture up, and the notice does
  // not wait for another try.
  auto images = ImageLibrary::create({.pool = {.http = http, .host = "cdn.test"}, .maxReloadRounds = 0});
  AppManager::managers().set<ImageLibrary>(images);
  for (bool served : {false, true}) {
    SCOPED_TRACE(served);
    // Each round has its own path, so the picture that failed in the first has no effect on the
    // one served in the second.
    const std::string path = served ? "/data/achievement/first_blood.png" : "/data/achievement/lost.png";
    push("newAchievement", {{"name", "First blood"}, {"image", path}});
    // Checked without running the clock, while the picture has been requested but not yet
    // answered.
    EXPECT_FALSE(top<NewAchievement>()) << "it waits for the picture";
    ASSERT_FALSE(http->requested().empty());
    ASSERT_NE(http->requested().back().find(path), std::string::npos);
    if (served)
      images->put(path, BitmapData::create(64, 64, false, 0xFF8A6A3A));
    else
      http->answer(http->requested().back(), "", 404);
    advanceMs(1000);
    auto window = top<NewAchievement>();
    ASSERT_TRUE(window);
    EXPECT_EQ(static_cast<bool>(window->image()), served);
    EXPECT_EQ(SkinParts::findObject(window->visual(), "fallbackImage")->visible(), !served);
    clickPart(*window, "ok");
    advanceMs(1000);
  }
}

TEST_F(NoticesTest, TheRewardTextFollowsTheTypeAndTheHero) {
  // No battle has been started, so there is no chosen hero to name. The same gift during a battle
  // reads "You received 50 gold." in the test of the order.
  pushGift(30);
  auto before = top<RewardWindow>();
  ASSERT_NE(before, nullptr);
  EXPECT_EQ(text(*before, "description"), "Each of your heroes received 30 gold.") << "no hero chosen yet";
  EXPECT_EQ(before->skin()->currentFrame(), 1);
  before->goBack();
  EXPECT_FALSE(before->closed()) << "only OK closes a notice";
  clickPart(*before, "ok");
  advanceMs(1000);

  // Credits have a frame of their own, and their text speaks to the player even though no hero is
  // chosen.
  auto credits = RewardWindow::open(7, RewardWindow::kCredits);
  advanceMs(1000);
  EXPECT_EQ(credits->skin()->currentFrame(), 2);
  EXPECT_EQ(text(*credits, "description"), "You received 7 credits.");
}

// Credits pushed while the credits window shows its tip: the notice and its dimming stand in front.
TEST_F(NoticesTest, ARewardNoticeStandsAboveAnOpenTip) {
  auto tip = TutorialPopup::create({{}, "Credits", "Buy credits here."});
  tip->doLayout();
  advanceMs(1000);
  auto reward = RewardWindow::open(250, RewardWindow::kCredits);
  advanceMs(1000);
  // Child indices can be compared only among children of one parent, so the shared layer is
  // asserted first. The order from the back must then be tip, dimming, notice. With the dimming
  // below the tip, the tip would stay bright in front of it.
  auto layer = tip->visual()->parent();
  ASSERT_NE(layer, nullptr);
  ASSERT_EQ(reward->visual()->parent(), layer);
  ASSERT_EQ(reward->overlay()->visual()->parent(), layer);
  EXPECT_GT(layer->getChildIndex(*reward->overlay()->visual()), layer->getChildIndex(*tip->visual()));
  EXPECT_GT(layer->getChildIndex(*reward->visual()), layer->getChildIndex(*reward->overlay()->visual()));
  clickPart(*reward, "ok");
  tip->close();
  advanceMs(1000);
}

TEST_F(NoticesTest, TheQuestWindowAnswersWithItsQuest) {
  QuestCompleteWindow::Config config;
  config.params = {{"name", "Three"}, {"reward_gold", 5}};
  std::shared_ptr<Quest> answered;
  // The window hands its Quest object to the callback as the first argument. The quest was built
  // from the plain parameters above, and its name shows that it is the same one.
  config.callbacks["ok"] = {Callback([&](const Args& args) { answered = args.at(0).object<Quest>(); })};
  auto window = QuestCompleteWindow::create(config);
  window->doLayout();
  advanceMs(1000);
  clickPart(*window, "ok");
  ASSERT_NE(answered, nullptr);
  EXPECT_EQ(answered->name, "Three");
}

}  // namespace
}  // namespace qv
