/*
 * Checks that the shell's views and their skins agree about parts, and that a lookup which finds
 * nothing is reported. The first test hands a table of view classes to a shared walk, which
 * compares each one with its skin. The second captures the log around a single failed lookup in
 * the login form's skin.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "shell/bars/FeedbackBar.h"
#include "shell/bars/FullScreenBar.h"
#include "shell/bars/VerisonBar.h"
#include "shell/feedback/FeedbackForm.h"
#include "shell/lobby/BottomBar.h"
#include "shell/lobby/TopBar.h"
#include "shell/lobby/WelcomeWindow.h"
#include "shell/login/AppLoginBottomBar.h"
#include "shell/login/LanguageTopBar.h"
#include "shell/login/LoginForm.h"
#include "shell/login/RegistrationWindow.h"
#include "shell/login/ServerSelectWindow.h"
#include "shell/login/SocialBar.h"
#include "shell/promo/PromoWindow.h"
#include "shell/splash/SplashWindow.h"
#include "shell/survey/SurveyWindow.h"
#include "ui/UiTestFixture.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/SkinPartsWalk.h"
#include "ui/skin/UiSkins.h"

namespace qv {
namespace {

using ShellSkinPartsTest = test::UiTest;
using test::skinned;

TEST_F(ShellSkinPartsTest, EverySkinHoldsThePartsItsClassLooksUp) {
  // The walk covers the classes entered here and no others, so a new skinned view needs its own
  // entry.
  const test::Skinned classes[] = {
      skinned<BottomBar>(),         skinned<WelcomeWindow>(),      skinned<TopBar>(),
      skinned<SurveyWindow>(),      skinned<PromoWindow>(),        skinned<SplashWindow>(),
      skinned<FeedbackForm>(),      skinned<FullScreenBar>(),      skinned<VerisonBar>(),
      skinned<FeedbackBar>(),       skinned<RegistrationWindow>(), skinned<SocialBar>(),
      skinned<LanguageTopBar>(),    skinned<ServerSelectWindow>(), skinned<LoginForm>(),
      skinned<AppLoginBottomBar>(),
  };
  test::expectEveryPartInItsSkin(classes);
}

TEST_F(ShellSkinPartsTest, AMissingPartIsLoggedForDebugging) {
  std::vector<std::string> debug;
  Log::setSink([&](Log::Level level, std::string_view message) {
    // Other levels are dropped, so the count of one below speaks for debug messages alone.
    if (level == Log::Level::Debug) debug.emplace_back(message);
  });
  auto root = UiSkins::instantiate(LoginForm::kSkin);
  root->setName("form");
  EXPECT_FALSE(SkinParts::findObject(root, "heading.nothing"));
  // The sink writes to a local vector, so it is taken out before the assertions: a failed ASSERT
  // returns at once and would leave it installed.
  Log::setSink(nullptr);
  ASSERT_EQ(debug.size(), 1u);
  EXPECT_NE(debug[0].find("\"heading.nothing\" below \"form\""), std::string::npos);
}

}  // namespace
}  // namespace qv
