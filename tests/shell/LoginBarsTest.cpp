/*
 * Drives the bars around the login page without a live server: a fake HTTP client holds back texts
 * until a test answers for them, and installed hooks collect the warnings and addresses that the
 * bars hand out. The tests dispatch clicks at named parts, or a change at the language field, and
 * then compare what the hooks, the tip queue and the shell host have recorded. The link and the
 * hooks are global, so the fixture installs them before a test body runs and resets them
 * afterwards.
 */
#include <gtest/gtest.h>

#include "core/net/ServerLink.h"
#include "core/net/UiHooks.h"
#include "platform/display/MouseEvent.h"
#include "shell/ShellTestFixture.h"
#include "shell/WorldTexts.h"
#include "shell/login/AppLoginBottomBar.h"
#include "shell/login/LanguageTopBar.h"
#include "shell/login/SocialBar.h"
#include "shell/sections/GameLogin.h"
#include "support/net/FakeHttpClient.h"
#include "ui/controls/ComboField.h"
#include "ui/scroll/ComboFieldOption.h"

namespace qv {
namespace {

using Names = std::vector<std::string>;

class LoginBarsTest : public test::ShellTest {
 protected:
  LoginBarsTest() {
    ServerLink::setHttp(http);
    UiHooks::install({.warn = [this](const std::string& text) { warnings.push_back(text); },
                      .openUrl =
                          [this](const std::string& url) {
                            opened.push_back(url);
                            // The result is what the browser reports back: while browserError is
                            // empty no warning follows, and once a test sets it, the same text
                            // comes back as the warning.
                            return browserError;
                          }});
  }
  ~LoginBarsTest() override {
    // The hooks capture this fixture, so they have to go before its members do.
    UiHooks::resetForTesting();
    ServerLink::resetForTesting();
  }
  static void click(const std::shared_ptr<DisplayObject>& part) {
    ASSERT_NE(part, nullptr);
    MouseEvent event(MouseEvent::kClick, true);
    part->dispatchEvent(event);
  }

  std::shared_ptr<test::FakeHttpClient> http = std::make_shared<test::FakeHttpClient>();
  Names warnings, opened;
  std::string browserError;
};

TEST_F(LoginBarsTest, PickingALanguageRebuildsTheLoginOnItsPageOnceTheLanguageIsReady) {
  auto lang = test::useWorldTexts(context(), http, [this] { advanceMs(50); });
  open("GameLogin", Params{{"openPage", "RegistrationPage"}});
  auto before = sectionAs<GameLogin>();
  ASSERT_NE(before, nullptr);
  auto combo = before->languageBar()->language();
  ASSERT_NE(combo, nullptr);
  Names labels;
  for (const auto& option : combo->options()) labels.push_back(option->label());
  EXPECT_EQ(labels, (Names{"English", "Deutsch"}));
  EXPECT_EQ(combo->value(), "en");
  combo->setValue("de");
  combo->dispatchChange();
  settle();
  EXPECT_EQ(section(), before) << "nothing is rebuilt before the language has arrived";
  // The German text is answered only now, so the two settle calls stand on either side of its
  // arrival: the same section before it, a new one after it.
  ASSERT_TRUE(http->answer("http://world.test/data/lang/de.txt", R"(["de", {"hello": "Hallo"}])"));
  settle();
  EXPECT_EQ(lang->curLang(), "de");
  auto after = sectionAs<GameLogin>();
  ASSERT_NE(after, nullptr);
  // The old section is still held by before, so the new one cannot reuse its address and the
  // comparison is meaningful.
  EXPECT_NE(after, before);
  EXPECT_TRUE(before->destroyed());
  EXPECT_EQ(pageName(), "RegistrationPage");
  EXPECT_EQ(after->languageBar()->language()->value(), "de");
}

TEST_F(LoginBarsTest, TheServerButtonChoosesAServerAndAfterALogOutPointsAtItself) {
  int chosen = 0;
  ShellHost::current().chooseServer = [&chosen] { ++chosen; };
  for (bool logedOut : {false, true}) {
    // Captured by value, because the host keeps the callback after this pass's variable is gone.
    ShellHost::current().logedOut = [logedOut] { return logedOut; };
    AppManager::managers().set<TutorialManager>(anyTips());
    auto bar = AppLoginBottomBar::create();
    bar->render();
    bar->showTips();
    EXPECT_EQ(queuedTips(), logedOut ? Names{"change_server_button"} : Names{}) << logedOut;
    bar->dispose();
  }
  auto bar = AppLoginBottomBar::create();
  bar->render();
  click(bar->part("servers"));
  EXPECT_EQ(chosen, 1);
}

TEST_F(LoginBarsTest, TheSocialBarOffersItsStorePagesOnlyOnADesktopAndWarnsWhenTheBrowserRefuses) {
  const auto& address = SocialBar::addresses();
  struct Case {
    bool desktop;
    Names opened;
  };
  for (const Case& c :
       {Case{true, {address.facebook, address.twitter, address.googlePlus, address.android, address.ios}},
        Case{false, {address.facebook, address.twitter, address.googlePlus}}}) {
    context().mutableDevice().setDesktop(c.desktop);
    opened.clear();
    auto bar = SocialBar::create();
    bar->doLayout();
    // All five are clicked on either device. Off the desktop the store buttons are hidden but
    // still exist, as click requires, and their clicks must open nothing: five clicks, three
    // addresses.
    for (const char* button : {"facebook", "twitter", "googleplus", "android", "ios"})
      click(bar->part(button));
    EXPECT_EQ(opened, c.opened) << c.desktop;
    EXPECT_EQ(bar->part("android")->visible(), c.desktop);
    EXPECT_EQ(bar->part("ios")->visible(), c.desktop);
    bar->dispose();
  }
  EXPECT_TRUE(warnings.empty());
  browserError = "no browser";
  auto bar = SocialBar::create();
  bar->doLayout();
  click(bar->part("twitter"));
  click(bar->part("facebook"));
  EXPECT_EQ(warnings, (Names{"no browser", "no browser"})) << "the bar stays usable";
}

}  // namespace
}  // namespace qv
