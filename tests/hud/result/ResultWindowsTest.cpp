/*
 * Drives the windows that end a battle from the server's push to the call that saves or declines
 * the reward. Each battle test pushes a result built by offer(), moves the test clock on so that
 * windows can open or close, then clicks skin parts and checks the pending calls. A chosen reward
 * goes out as play.saveReward after the wait box has opened, while leaving without one sends
 * play.noReward. Two tests stand apart: the turn banner must stay hidden under a result, and the
 * reward frame is worked out from plain numbers.
 */
#include <gtest/gtest.h>

#include "assets/sound/Player.h"
#include "core/store/Store.h"
#include "game/finder/GameFinder.h"
#include "game/records/Hero.h"
#include "hud/result/BattleEndWithRewardWindow.h"
#include "hud/result/DefeatWindow.h"
#include "hud/result/ResultTestFixture.h"
#include "hud/turn/TurnMessage.h"
#include "platform/display/SimpleButton.h"
#include "platform/text/TextField.h"
#include "ui/boxes/AlertWindow.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/data/GridPanel.h"

namespace qv {
namespace {

class ResultWindowsTest : public test::ResultTest {
 protected:
  // A full result with both rewards on offer. Keys in extra replace whole top-level values, so a
  // new table is not merged with the old one, and a null stays in the data as null instead of
  // removing its key.
  static Json offer(Json extra = Json::object()) {
    Json data = {{"gameResult", "finish"}, {"receiveGold", 30},
                 {"receiveExp", 60},       {"defaultGold", 25},
                 {"defaultExp", 50},       {"score", 12},
                 {"favour", "won"},        {"table", {{{"param", "turns"}, {"hero", 7}, {"opponent", 7}}}}};
    data.update(extra);
    return data;
  }
  // Starts the battle and pushes its result in one go, so a test that has to change the finder or
  // manager in between must do these steps itself. Returns null if the window on top is not a
  // battle end window.
  std::shared_ptr<BattleEndWindow> endBattle(const std::string& push, const Json& data) {
    startBattle();
    // The parameter hides the method of the same name, hence this->.
    this->push(push, data);
    advanceMs(1000);
    return top<BattleEndWindow>();
  }
  std::string text(const Window& window, const std::string& path) {
    auto field = SkinParts::find<TextField>(window.visual(), path);
    return field ? field->text() : "<none>";
  }
};

TEST_F(ResultWindowsTest, TheResultAndTheFinderChooseTheWindow) {
  struct Case {
    const char* push;
    const char* result;
    bool tutorial;
    bool withFinder;
    const char* finderDefeatClass;
    const char* expected;
  };
  // With a finder and no tutorial, finish and surrender take the class the finder names, while
  // timeout and cheat take the plain window. A tutorial battle or a missing finder also gives the
  // plain window, even for a normal finish.
  const Case cases[] = {
      {"winGame", "finish", false, true, "DefeatWindow", "VictoryWindow"},
      {"loseGame", "surrender", false, true, "DefeatWindow", "DefeatWindow"},
      {"winGame", "timeout", false, true, "DefeatWindow", "BattleEndWindow"},
      {"loseGame", "cheat", false, true, "DefeatWindow", "BattleEndWindow"},
      {"winGame", "finish", true, true, "DefeatWindow", "BattleEndWindow"},
      {"winGame", "finish", false, false, "DefeatWindow", "BattleEndWindow"},
      {"loseGame", "finish", false, true, "BattleEndWithRewardWindow", "BattleEndWithRewardWindow"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.push) + " " + c.result);
    // Every case needs a fresh battle: one row removes the finder, and the row after it sets a
    // class on the finder again.
    startBattle();
    manager->tutorialMode = c.tutorial;
    finder->defeatWindowClass = c.finderDefeatClass;
    if (!c.withFinder) manager->removeFinder();
    push(c.push, offer({{"gameResult", c.result}}));
    auto window = top<BattleEndWindow>();
    ASSERT_NE(window, nullptr);
    // The casts try the special windows first and fall back to the plain name, because the
    // pointer's own type fits every case.
    std::string shown = std::dynamic_pointer_cast<DefeatWindow>(window)    ? "DefeatWindow"
                        : std::dynamic_pointer_cast<VictoryWindow>(window) ? "VictoryWindow"
                        : std::dynamic_pointer_cast<BattleEndWithRewardWindow>(window)
                            ? "BattleEndWithRewardWindow"
                            : "BattleEndWindow";
    EXPECT_EQ(shown, c.expected);
    // The heading follows the push, not the window class: a win by timeout has the plain window
    // but still the victory header.
    EXPECT_EQ(window->result().headerKey,
              std::string(c.push) == "winGame" ? "victory_header" : "defeat_header");
    // Closed and given time to go, so that top() in the next case finds that case's own window.
    window->close();
    advanceMs(1000);
  }
}

// The banner of a turn comes a moment after the turn's push; a battle that ends meanwhile shows none.
TEST_F(ResultWindowsTest, ABattleEndedAsATurnBeginsShowsNoTurnBannerOverTheResult) {
  startBattle();
  turn(1);
  phase(1, "draw", 1);
  advanceMs(7000);
  // Makes sure the first turn's banner has gone by now; otherwise the last check could not tell a
  // leftover from a new banner.
  ASSERT_FALSE(TurnMessage::instance()->visual()->visible());
  // No time passes between this turn and the lost game, so the turn's banner is still due when the
  // result arrives.
  turn(2, 0);
  push("loseGame", offer({{"gameResult", "surrender"}}));
  advanceMs(1000);
  ASSERT_NE(top<BattleEndWindow>(), nullptr);
  EXPECT_FALSE(TurnMessage::instance()->visual()->visible());
}

TEST_F(ResultWindowsTest, TheWholeStatisticsTableFitsItsRegion) {
  Json table = Json::array();
  for (const char* param : {"turns", "damage", "taken", "healed", "played", "drawn", "combos"})
    table.push_back({{"param", param}, {"hero", 1}, {"opponent", 2}});
  auto window = endBattle("winGame", offer({{"table", table}}));
  ASSERT_NE(window, nullptr);
  auto region = SkinParts::findObject(window->skin(), "statsRegion");
  ASSERT_TRUE(region);
  // Together the two limits pin the row height from both sides: eight rows of at least 20 need a
  // region at least 160 high.
  EXPECT_LE(window->statsGrid()->rowHeight() * 8, region->height()) << "the header and seven rows";
  EXPECT_GE(window->statsGrid()->rowHeight(), 20) << "still a row a text fits in";
}

TEST_F(ResultWindowsTest, TheChoiceIsSavedOnceAndTheHeroTakesTheReply) {
  auto window = endBattle("winGame", offer());
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->skin()->currentFrame(), 1);
  EXPECT_EQ(window->statsGrid()->store()->length(), 1);
  clickPart(*window, "chooseGold");
  EXPECT_TRUE(window->saving());
  EXPECT_TRUE(calls.empty()) << "the save waits for the wait box to open";
  // Lets the wait box open, upon which the save goes out. The two clicks that follow fall while it
  // is unanswered and must add no call.
  advanceMs(1000);
  clickPart(*window, "chooseExperience");
  clickPart(*window, "chooseGold");
  ASSERT_EQ(pending(), (std::vector<std::string>{"play.saveReward"})) << "the second choice is blocked";
  EXPECT_EQ(calls.front().params, (Json{{"reward", "receiveGold"}}));
  // The reply carries the hero's new state, and the hero has to take the name and the gold from it
  // rather than add up the reward locally.
  reply({{"hero", {{"name", "Aldric the Rich"}, {"gold", 1080}}}});
  EXPECT_EQ(manager->hero()->name, "Aldric the Rich");
  EXPECT_EQ(manager->hero()->gold, 1080);
  EXPECT_TRUE(window->finished());
  advanceMs(1000);
  EXPECT_TRUE(window->destroyed());
  EXPECT_EQ(top(), nullptr) << "the wait box went with it";
}

// A save that keeps failing never traps the player on the table: the box offers the same reward
// again, or leaving without one by the server's "no reward" road.
TEST_F(ResultWindowsTest, AFailedSaveOffersTheRetryAndALeaveWithoutTheReward) {
  auto window = endBattle("loseGame", offer());
  ASSERT_NE(std::dynamic_pointer_cast<DefeatWindow>(window), nullptr);
  clickPart(*window, "chooseGold");
  advanceMs(1000);
  // Fails the pending save, which has to bring the window back from saving to a state where the
  // player can act.
  failCall();
  advanceMs(1000);
  auto warning = top<AlertWindow>();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->message(), "The reward could not be saved.");
  EXPECT_FALSE(window->finished()) << "never shown as saved";
  EXPECT_FALSE(window->saving());
  // The window's reward is empty again after the failure, yet the retry below still asks for
  // receiveGold, so the retry does not depend on this value.
  EXPECT_TRUE(window->reward().is_null());
  ASSERT_NE(warning->cancelButton(), nullptr) << "a way off the table";
  clickOn(*warning->okButton());
  advanceMs(1000);
  ASSERT_EQ(pending(), (std::vector<std::string>{"play.saveReward"})) << "the retry";
  EXPECT_EQ(calls.front().params, (Json{{"reward", "receiveGold"}}));

  // Fails the retry as well: the box must come back, this time to be left by its cancel button.
  failCall();
  advanceMs(1000);
  warning = top<AlertWindow>();
  ASSERT_NE(warning, nullptr);
  clickOn(*warning->cancelButton());
  advanceMs(1000);
  ASSERT_EQ(pending(), (std::vector<std::string>{"play.noReward"}));
  EXPECT_TRUE(window->finished());
  EXPECT_EQ(top(), nullptr) << "the window and the box are gone";
}

TEST_F(ResultWindowsTest, ThePlainWindowTakesNoRewardAndTheFixedOneSavesNull) {
  auto plain = endBattle("winGame", offer({{"gameResult", "timeout"}}));
  ASSERT_NE(plain, nullptr);
  clickPart(*plain, "okButton");
  EXPECT_TRUE(plain->finished());
  // The call is there without the clock moving, since declining does not wait for a box as the
  // save does.
  ASSERT_EQ(pending(), (std::vector<std::string>{"play.noReward"}));
  EXPECT_EQ(calls.front().params, Json::object());
  // Drops the unanswered call, so that the checks after the second battle see that battle's call
  // alone.
  calls.clear();
  advanceMs(1000);

  startBattle();
  // Set after the battle has started and before the result is pushed, because the push is what
  // makes the window; endBattle() leaves no room for this.
  finder->victoryWindowClass = BattleEndWithRewardWindow::kClassName;
  // Gold 50 with a null experience counts as gold alone, so the skin shows frame 2, which has no
  // experience field.
  push("winGame", offer({{"defaultGold", 50}, {"defaultExp", nullptr}}));
  advanceMs(1000);
  auto fixed = top<BattleEndWithRewardWindow>();
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->skin()->currentFrame(), 2);
  EXPECT_EQ(text(*fixed, "gold.receiveGold"), "50 gold");
  EXPECT_EQ(text(*fixed, "exp.receiveExp"), "<none>");
  clickPart(*fixed, "okButton");
  advanceMs(1000);
  ASSERT_EQ(pending(), (std::vector<std::string>{"play.saveReward"}));
  // The fixed reward is still saved, with an explicit null as the choice, whereas the plain window
  // declines with empty parameters.
  EXPECT_EQ(calls.front().params, (Json{{"reward", nullptr}}));
}

TEST_F(ResultWindowsTest, TheResultsTrackPlaysUntilTheWindowFinishes) {
  // The library hands out no sound manager, so the test checks the player's own state and not real
  // sound.
  auto music = Player::create({.library = [] { return std::shared_ptr<SoundManager>(); }});
  // Must be registered before the battle ends, since the result changes the track as its window
  // opens.
  AppManager::managers().set<Player>(music);
  music->play("battle");
  auto window = endBattle("loseGame", offer());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(music->playing());
  EXPECT_EQ(music->playlistName(), "battle_sounds");
  EXPECT_EQ(music->trackCode(), "defeat");
  EXPECT_EQ(text(*window, "heading"), "Defeat");
  clickPart(*window, "chooseGold");
  advanceMs(1000);
  reply({{"hero", Json::object()}});
  // The music stops with the reply itself; the clock is not moved for the window to close.
  EXPECT_FALSE(music->playing());
}

TEST_F(ResultWindowsTest, TheFixedRewardPicksItsFrame) {
  struct Case {
    int gold, experience, frame;
  };
  // Gold alone gives frame 2, experience alone 3, neither 4 and both 1.
  for (auto c : {Case{50, 0, 2}, Case{0, 40, 3}, Case{0, 0, 4}, Case{25, 50, 1}})
    EXPECT_EQ(BattleEndWithRewardWindow::rewardFrame(c.gold, c.experience), c.frame)
        << c.gold << " " << c.experience;
}

TEST_F(ResultWindowsTest, TheScoreTextAndItsTip) {
  struct Case {
    Json score;
    const char* shown;
  };
  // A positive score gets a plus sign, while zero is shown bare and still counts as a score. With
  // null the text is empty and the score tip must not be queued, though the gold tip still is.
  for (const auto& c : {Case{12, "+12"}, Case{-8, "-8"}, Case{0, "0"}, Case{nullptr, ""}}) {
    SCOPED_TRACE(c.score.dump());
    // Signed out, with every tip's text: the queue takes whatever the window asks for.
    tips = std::make_shared<TutorialManager>(TutorialManager::Config{
        .signedIn = [] { return false; }, .hasEntry = [](const std::string&) { return true; }});
    // A new queue per case keeps tips of earlier cases out of the check, and it has to be in place
    // before the battle ends.
    AppManager::managers().set<TutorialManager>(tips);
    auto window = endBattle("winGame", offer({{"score", c.score}}));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(text(*window, "score"), c.shown);
    EXPECT_EQ(tips->queued("battle_end_score"), std::string(c.shown) != "");
    EXPECT_TRUE(tips->queued("battle_end_receive_gold"));
    window->close();
    advanceMs(1000);
  }
}

TEST_F(ResultWindowsTest, WithoutAnOfferOnlyOkRemains) {
  // Zero for both rewards means there is nothing to choose: the skin goes to frame 2, which has no
  // chooseGold part.
  auto window = endBattle("winGame", offer({{"receiveGold", 0}, {"receiveExp", 0}, {"table", nullptr}}));
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->skin()->currentFrame(), 2);
  EXPECT_EQ(SkinParts::findObject(window->visual(), "chooseGold"), nullptr);
  EXPECT_EQ(window->statsGrid()->store()->length(), 0) << "no table, an empty grid";
  top()->goBack();
  EXPECT_FALSE(window->finished()) << "the back key does nothing";
  clickPart(*window, "okButton");
  EXPECT_EQ(pending(), (std::vector<std::string>{"play.noReward"}));
}

}  // namespace
}  // namespace qv
