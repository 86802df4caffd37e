#include "ServerRunTest.h"

namespace qv::test {
namespace {

// The tutorial battle as a new player plays it: the play page, single play, the tutorial, and on
// the table the four turns of lessons followed finger by finger (deck taps, swipes, the card
// close-up and its figures' tips, the collision's tips, proceed), then the battle to its end.
class TutorialE2e : public ServerRunTest {
 protected:
  // From the lobby to the tutorial's table, then the four turns by the named action.
  static std::string lessons(const std::string& turnAction) {
    const std::string turn = "do " + turnAction + " 300000\n";
    return std::string(kUntilLauncherGone) + kUntilLobby +
           "tap playButton\nwait singlePlayButton\npause 1500\n"
           "tap singlePlayButton\nwait tutorialButton\npause 1500\nshot single-play\n"
           "tap tutorialButton\nwait renderLayerView 20000\n"
           // llvmpipe is a software driver, which the table reports once it has a view.
           "wait ok\ntap ok\nwait proceed\npause 3500\nshot draw-lesson\nmark table\n" +
           turn + "shot turn-1\nmark turn-1\n" + turn + "shot turn-2\n" + turn + "shot turn-3\n" + turn +
           "pause 2000\nshot turn-4\nmark turn-4\n"
           // From the fifth turn the battle runs like any other, to its end.
           "do battle-to-end 600000\npause 4000\nshot result\nmark done\n";
  }

  // With the hand zoom (the high quality tier's default) on or off: the lessons' fingers press
  // where they are drawn either way.
  ClientRun playAsNewPlayer(const std::string& name, const std::string& turnAction, bool handZoom = false) {
    ClientRun::storeBefore(
        name, {{"host", "127.0.0.1"}, {"user", "bob"}, {"pass", "bob-pass-2"}, {"allowZoomHand", handZoom}});
    return run(name, lessons(turnAction), {}, "1280x720@320", {"--exit-after=1800000"});
  }

  // The server's record of the one tutorial battle: won by the pupil soon after the lessons, with
  // every move taken and every reported zone as the server holds it.
  void expectTheLessonsWon() const {
    Json served = state();
    ASSERT_EQ(served["play"]["finished"].size(), 1u) << served["play"].dump(1);
    const Json& battle = served["play"]["finished"][0];
    EXPECT_EQ(battle["kind"], "tutorial");
    EXPECT_EQ(battle["result"], "finish");
    EXPECT_GE(battle["turns"].get<int>(), 4);
    // The dummy heals a little each turn, so the plain play after the lessons may take a few turns
    // to finish it; a pupil who stops playing lets it heal back and takes far longer.
    EXPECT_LE(battle["turns"].get<int>(), 8) << "the dummy falls soon after the lessons\n" << battle.dump(1);
    EXPECT_EQ(battle["refused"], 0);
    EXPECT_EQ(battle["mismatches"], 0);
    EXPECT_EQ(battle["lateCollections"], 0) << "every collision shown to its end before it was collected";
    EXPECT_EQ(commandCount("play:findTutorialGame"), 1);
    expectNoAnomalies();
  }
};

TEST_F(TutorialE2e, ANewPlayerFollowsTheLessonsThroughFourTurnsToTheEnd) {
  startServer();
  auto result = playAsNewPlayer("tutorial", "tutorial-turn");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"single-play", "draw-lesson", "turn-1", "turn-2", "turn-3", "turn-4", "result"});
  expectTheLessonsWon();
}

// Every tip closed by its close mark as soon as it shows, with the hand zoom on: the lessons'
// fingers and checks still lead the battle to its end, and, the lessons' tips not being
// closable, none is marked read.
TEST_F(TutorialE2e, ANewPlayerSkippingEveryTipStillPlaysTheLessonsToTheEnd) {
  startServer();
  auto result = playAsNewPlayer("tutorial-skipping-tips", "tutorial-turn-skipping-tips", /*handZoom=*/true);
  ASSERT_EQ(result.exitCode, 0) << result.output;
  EXPECT_NE(result.output.find("to skip it: tutorial_battle_"), std::string::npos) << result.output;
  expectShots(result, {"draw-lesson", "turn-1", "turn-4", "result"});
  expectTheLessonsWon();
  EXPECT_EQ(callCount("tip:hideTip"), 0) << "a lesson's tip closed counts as read";
}

}  // namespace
}  // namespace qv::test
