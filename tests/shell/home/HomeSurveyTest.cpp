/*
 * Covers two prompts of the home page, the mail reminder and the survey, and the links that lead
 * out of the game. Whether a prompt is due is asked of static functions, with the user coming from
 * ShellHost callbacks or the numbers passed in directly. The survey itself is clicked through from
 * its question to the follow-up buttons. Addresses and warnings land in the fixture's two vectors
 * through UiHooks, so no browser opens.
 */
#include <gtest/gtest.h>

#include "core/build/PromotionProvider.h"
#include "core/net/UiHooks.h"
#include "platform/display/MouseEvent.h"
#include "shell/ShellTestFixture.h"
#include "shell/lobby/HomePage.h"
#include "shell/news/WebLinkButton.h"
#include "shell/survey/SurveyWindow.h"

namespace qv {
namespace {

class HomeSurveyTest : public test::ShellTest {
 protected:
  HomeSurveyTest() {
    UiHooks::install({.warn = [this](const std::string& message) { warnings.push_back(message); },
                      .openUrl =
                          [this](const std::string& url) {
                            opened.push_back(url);
                            return std::string();
                          }});
  }
  ~HomeSurveyTest() override { UiHooks::resetForTesting(); }
  // A failed ASSERT leaves only this helper, not the test that called it, so the checks after the
  // click still run.
  static void click(const std::shared_ptr<DisplayObject>& part) {
    ASSERT_NE(part, nullptr);
    MouseEvent event(MouseEvent::kClick, true);
    part->dispatchEvent(event);
  }
  std::vector<std::string> warnings, opened;
};

TEST_F(HomeSurveyTest, OnlyARegisteredPlayerWithAnUnverifiedAddressIsRemindedOutsideABattle) {
  struct Case {
    Json user;
    bool loggedIn;
    bool due;
  };
  // The flags may come as numbers or as booleans. The last three rows each change one condition of
  // the first: a valid address, a guest, nobody logged in.
  for (const auto& c : std::vector<Case>{
           {{{"mail_valid", 0}, {"guest", 0}}, true, true},
           {{{"mail_valid", false}, {"guest", false}}, true, true},
           {{{"mail_valid", 1}, {"guest", 0}}, true, false},
           {{{"mail_valid", 0}, {"guest", 1}}, true, false},
           {{{"mail_valid", 0}, {"guest", 0}}, false, false},
       }) {
    // The callbacks stay installed after the loop has ended, so they hold copies of the case's
    // values and not references to it.
    ShellHost::current().user = [user = c.user] { return user; };
    ShellHost::current().logedIn = [in = c.loggedIn] { return in; };
    EXPECT_EQ(HomePage::mailReminderDue(), c.due) << c.user.dump();
  }
}

TEST_F(HomeSurveyTest, TheSurveyIsDueAfterFourBattlesOrFiveAfterARegistrationUntilAnswered) {
  struct Case {
    bool answered;
    int games;
    bool registered;
    bool due;
  };
  // The pairs sit on both sides of each limit: 3 and 4 battles without a registration, 4 and 5
  // after one. Once answered, even nine battles do not bring the survey back.
  for (const auto& c : std::vector<Case>{{false, 3, false, false},
                                         {false, 4, false, true},
                                         {false, 4, true, false},
                                         {false, 5, true, true},
                                         {true, 9, false, false},
                                         {true, 9, true, false}})
    EXPECT_EQ(SurveyWindow::dueFor(c.answered, c.games, c.registered), c.due)
        << c.games << (c.registered ? " registered" : "") << (c.answered ? " answered" : "");
  EXPECT_FALSE(SurveyWindow::openWhenDue()) << "nobody is signed in";
}

TEST_F(HomeSurveyTest, AYesLeadsOnToTheRatingAndTheSocialPagesWhichOpenAnyNumberOfTimes) {
  AppManager::managers().set<PromotionProvider>(std::make_shared<PromotionProvider>());
  auto survey = SurveyWindow::create();
  survey->doLayout();
  settle();
  // The follow-up parts exist from the start and are only hidden, so part() finds them before the
  // answer is given.
  for (const char* part : SurveyWindow::kFollowUpParts) EXPECT_FALSE(survey->part(part)->visible()) << part;
  click(survey->part("yesBtn"));
  // tweenDuration is in seconds and advanceMs() takes milliseconds. The extra 100 carries the
  // clock past the end of the change.
  advanceMs(SurveyWindow::tweenDuration * 1000 + 100);
  EXPECT_TRUE(survey->followingUp());
  EXPECT_FALSE(survey->closed()) << "the rating request waits";
  for (const char* part : SurveyWindow::kFollowUpParts) EXPECT_TRUE(survey->part(part)->visible()) << part;
  // The same button is clicked twice on purpose. Three opened addresses from two buttons show that
  // a button is not used up by its first click and that none of them closes the window.
  click(survey->part("facebook"));
  click(survey->part("facebook"));
  click(survey->part("twitter"));
  EXPECT_EQ(opened.size(), 3u);
  EXPECT_FALSE(survey->closed());
  click(survey->part("notNowBtn"));
  settle();
  EXPECT_TRUE(survey->closed());
}

TEST_F(HomeSurveyTest, WebLinksOpenOnlyWebAddresses) {
  // Only the first address is opened. The other two are refused with a warning each, which makes
  // two warnings.
  WebLinkButton::open("https://forum.quarvyn.example");
  WebLinkButton::open("event:buyAll");
  WebLinkButton::open("file:///etc/passwd");
  EXPECT_EQ(opened, std::vector<std::string>{"https://forum.quarvyn.example"});
  EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
}  // namespace qv
