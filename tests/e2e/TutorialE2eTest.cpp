#include "ServerRunTest.h"

namespace qv::test {
namespace {

// The tutorial battle as a new player plays it: the play page, single play, the tutorial, and on
// the table the four turns of lessons followed finger by finger (deck taps, swipes, the card
// close-up and its figures' tips, the collision's tips, proceed), then the battle to its end.
class TutorialE2e : public ServerRunTest {};

TEST_F(TutorialE2e, ANewPlayerFollowsTheLessonsThroughFourTurnsToTheEnd) {
  startServer();
  ClientRun::storeBefore("tutorial", {{"host", "127.0.0.1"}, {"user", "bob"}, {"pass", "bob-pass-2"}});
  std::string script = std::string(kUntilLauncherGone) + kUntilLobby +
                       "tap playButton\nwait singlePlayButton\npause 1500\n"
                       "tap singlePlayButton\nwait tutorialButton\npause 1500\nshot single-play\n"
                       "tap tutorialButton\nwait renderLayerView 20000\n"
                       // llvmpipe is a software driver, which the table reports once it has a view.
                       "wait ok\ntap ok\nwait proceed\npause 3500\nshot draw-lesson\nmark table\n"
                       "do tutorial-turn 300000\nshot turn-1\nmark turn-1\n"
                       "do tutorial-turn 300000\nshot turn-2\n"
                       "do tutorial-turn 300000\nshot turn-3\n"
                       "do tutorial-turn 300000\npause 2000\nshot turn-4\nmark turn-4\n"
                       // From the fifth turn the battle runs like any other, to its end.
                       "do battle-to-end 600000\npause 4000\nshot result\nmark done\n";
  auto result = run("tutorial", script, {}, "1280x720@320", {"--exit-after=1800000"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"single-play", "draw-lesson", "turn-1", "turn-2", "turn-3", "turn-4", "result"});
  Json served = state();
  ASSERT_EQ(served["play"]["finished"].size(), 1u) << served["play"].dump(1);
  const Json& battle = served["play"]["finished"][0];
  EXPECT_EQ(battle["kind"], "tutorial");
  EXPECT_EQ(battle["result"], "finish");
  EXPECT_GE(battle["turns"].get<int>(), 4);
  EXPECT_LE(battle["turns"].get<int>(), 6) << "the dummy falls soon after the lessons";
  EXPECT_EQ(battle["refused"], 0);
  EXPECT_EQ(battle["mismatches"], 0);
  EXPECT_EQ(commandCount("play:findTutorialGame"), 1);
  expectNoAnomalies();
}

}  // namespace
}  // namespace qv::test
