#include "ServerRunTest.h"

namespace qv::test {
namespace {

// The lobby's home, help and feedback screens as a player meets them, against the test server.
class HomeHelpE2e : public ServerRunTest, public ::testing::WithParamInterface<const char*> {
 protected:
  std::string name(const std::string& base) const {
    std::string device = GetParam();
    return base + "-" + device.substr(0, device.find('@'));
  }
};

// The changelog, the news feed, every tab of the help, and a message sent through the feedback
// form, on three screens.
TEST_P(HomeHelpE2e, TheHomeTabsTheHelpTabsAndFeedbackSent) {
  startServer();
  const std::string run_name = name("home-help");
  ClientRun::storeBefore(run_name, {{"host", "127.0.0.1"}, {"user", kAlice}, {"pass", kAlicePass}});
  std::string script = std::string(kUntilLauncherGone) + kUntilLobby +
                       "wait changelogTab\npause 1500\nshot home-changelog\n"
                       "tap pageButton2\npause 1000\nshot home-changelog-2\n"
                       "tap facebookTab\npause 3000\nshot home-feed\n"
                       "tap help\nwait howToPlayTab\npause 1500\nshot help-how-to-play\n"
                       "tap cardsTab\npause 2000\nshot help-cards\n"
                       "tap heroTab\npause 2000\nshot help-hero\n"
                       "tap tipsTab\npause 1500\nshot help-tips\n"
                       "tap creditsTab\npause 2000\nshot help-credits\n"
                       "tap feedback\nwait send\npause 1000\n"
                       // The forum's note over the form goes with OK.
                       "wait ok\ntap ok\npause 800\n"
                       "tap feedbackCategory\npause 500\ntap feedbackCategory1\npause 500\n"
                       "tap description\ntype The market shows no prices for outfits.\npause 500\n"
                       "shot feedback-form\ntap send\ngone send\npause 800\nshot feedback-sent\n";
  auto result = run(run_name, script, {}, GetParam());
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result,
              {"home-changelog", "home-changelog-2", "home-feed", "help-how-to-play", "help-cards",
               "help-hero", "help-tips", "help-credits", "feedback-form", "feedback-sent"},
              std::stoi(GetParam()));
  EXPECT_EQ(callCount("news:getChangelog"), 1);
  EXPECT_EQ(callCount("help:getDemoCards"), 1);
  EXPECT_EQ(callCount("help:getHeroStats"), 1);
  Json sent = server->control("/control/feedback")["sent"];
  ASSERT_EQ(sent.size(), 1u) << sent.dump();
  EXPECT_EQ(sent[0]["description"], "The market shows no prices for outfits.");
  EXPECT_EQ(sent[0]["subject"], "in-game form");
  EXPECT_FALSE(sent[0].contains("mail")) << "alice has an address on record";
  expectNoAnomalies();
}

INSTANTIATE_TEST_SUITE_P(Screens, HomeHelpE2e,
                         ::testing::Values("800x480@240", "1280x720@320", "2560x1600@640"));

class HomeFeedE2e : public ServerRunTest {};

// A feed that is no feed, and one without items: the tab says so instead of spinning.
TEST_F(HomeFeedE2e, ABrokenAndAnEmptyFeedSayWhy) {
  startServer();
  server->control("/control/mail-unverified?user=bob");
  for (const char* variant : {"broken", "empty"}) {
    server->control(std::string("/control/news?variant=") + variant);
    const std::string run_name = std::string("home-feed-") + variant;
    ClientRun::storeBefore(run_name, {{"host", "127.0.0.1"}, {"user", "bob"}, {"pass", "bob-pass-2"}});
    std::string script = std::string(kUntilLauncherGone) + kUntilLobby +
                         // bob's address is no longer verified: the reminder comes first.
                         "wait cancel\npause 800\nshot mail-reminder\ntap cancel\npause 800\n"
                         "tap facebookTab\nwait newsStatus\npause 1500\nshot feed\n";
    auto result = run(run_name, script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    expectShots(result, {"mail-reminder", "feed"});
  }
}

// A player registered in this run is greeted by the welcome page; its second step opens the help
// and the back key returns; its first starts the tutorial battle.
TEST_F(HomeFeedE2e, TheWelcomePageAfterARegistrationAndItsSteps) {
  startServer();
  ClientRun::storeBefore("welcome-steps", {{"host", "127.0.0.1"}});
  auto result = run("welcome-steps",
                    std::string(kUntilLauncherGone) +
                        "wait register 10000\ntap register\nwait confirmPass\npause 1000\n"
                        "tap firstName\ntype Erin\ntap lastName\ntype Eld\n"
                        "tap userName\ntype erin\ntap mail\ntype erin@example.org\n"
                        "tap pass\ntype erin-pass-1\ntap confirmPass\ntype erin-pass-1\n"
                        "tap agreeCheck\ntap ok\n"
                        "wait welcomeStep2 20000\npause 1500\nshot welcome\n"
                        "tap welcomeStep2\nwait howToPlayTab\npause 1000\nshot welcome-help\n"
                        "key back\nwait welcomeStep1\npause 1000\n"
                        "tap welcomeStep3\nwait renderLayerView 30000\npause 1000\nshot welcome-tutorial\n");
  ASSERT_EQ(result.exitCode, 0) << result.output;
  expectShots(result, {"welcome", "welcome-help", "welcome-tutorial"});
}

}  // namespace
}  // namespace qv::test
