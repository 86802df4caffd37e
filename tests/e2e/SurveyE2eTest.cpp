#include "ServerRunTest.h"

namespace qv::test {
namespace {

// The table again after the first battle of a run: the software driver's notice is told once.
constexpr const char* kToTrainingTableAgain =
    "tap heroAvatar1001\npause 1000\ntap trainingButton\n"
    "wait ok\npause 500\ntap ok\n"
    "wait renderLayerView 20000\nwait proceed\npause 1000\n";
// A battle given up at once, its reward taken, and back on single play.
constexpr const char* kGiveUpAndBack =
    "gone collisionDisplay 60000\ntap surrender\n"
    "expect message Do you really want to give up this battle?\ntap ok\n"
    "wait chooseGold 60000\npause 1000\ntap chooseGold\npause 2000\n"
    "wait organizerDone 60000\npause 1000\ntap organizerDone\n"
    "wait trainingButton 60000\npause 1500\n";

class SurveyE2e : public ServerRunTest {};

// Four battles played to their end, and single play asks once whether the game pleases; a yes
// asks for a rating, the answer is saved on the server and the question does not come back.
TEST_F(SurveyE2e, TheSurveyAfterTheFourthBattleAnsweredYes) {
  startServer();
  // Cards played in one battle are offered after the next, with tips that would cover Done.
  closeCollectingTips();
  ClientRun::storeBefore("survey", {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  std::string script = std::string(kUntilLauncherGone) + kUntilLobby +
                       "tap playButton\nwait singlePlayButton\npause 1500\n"
                       "tap singlePlayButton\nwait trainingButton\npause 1500\n"
                       "tap heroAvatar1001\npause 1000\ntap trainingButton\n"
                       "wait ok\npause 500\ntap ok\n"
                       "wait renderLayerView 20000\nwait ok\ntap ok\nwait proceed\npause 1000\n" +
                       kGiveUpAndBack;
  for (int battle = 2; battle <= 4; ++battle) script += std::string(kToTrainingTableAgain) + kGiveUpAndBack;
  script +=
      "wait yesBtn 20000\npause 1500\nshot survey\n"
      "tap yesBtn\nwait notNowBtn\npause 1000\nshot survey-answered\n"
      "tap notNowBtn\ngone notNowBtn\npause 500\n"
      // Home, and Play again: the lobby's Play returns to single play, which asks no more.
      "tap backBtn\nwait changelogTab\npause 1000\ntap playButton\nwait trainingButton\npause 2000\n"
      "shot no-second-survey\nmark done\n";
  auto result = run("survey", script, {}, "1280x720@320", {"--exit-after=3600000"});
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"survey", "survey-answered", "no-second-survey"});
  Json surveys = server->control("/control/feedback")["surveys"];
  ASSERT_EQ(surveys.size(), 1u) << surveys.dump();
  EXPECT_EQ(surveys[0]["surveyResult"], "yes");
  EXPECT_EQ(state()["play"]["finished"].size(), 4u);
  expectNoAnomalies();
}

}  // namespace
}  // namespace qv::test
