#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "shell/bars/FeedbackBar.h"
#include "shell/bars/FullScreenBar.h"
#include "shell/bars/VerisonBar.h"
#include "shell/feedback/FeedbackForm.h"
#include "shell/lobby/BottomBar.h"
#include "shell/lobby/HomeNewsWindow.h"
#include "shell/lobby/TopBar.h"
#include "shell/lobby/WelcomeWindow.h"
#include "shell/login/AppLoginBottomBar.h"
#include "shell/login/LanguageTopBar.h"
#include "shell/login/LoginForm.h"
#include "shell/login/RegistrationForm.h"
#include "shell/login/ServerSelectWindow.h"
#include "shell/login/SocialBar.h"
#include "shell/splash/SplashWindow.h"
#include "ui/UiTestFixture.h"
#include "ui/skin/SkinParts.h"
#include "ui/skin/UiSkins.h"

namespace qv {
namespace {

using ShellSkinPartsTest = test::UiTest;

struct Skinned {
  const char* skin;
  std::span<const char* const> parts;
};

template <class T>
Skinned skinned() {
  return {T::kSkin, T::kParts};
}

TEST_F(ShellSkinPartsTest, EverySkinHoldsThePartsItsClassLooksUp) {
  const Skinned classes[] = {
      skinned<BottomBar>(),          skinned<WelcomeWindow>(),
      skinned<HomeNewsWindow>(),     skinned<TopBar>(),
      skinned<SplashWindow>(),       skinned<FeedbackForm>(),
      skinned<FullScreenBar>(),      skinned<VerisonBar>(),
      skinned<FeedbackBar>(),        skinned<RegistrationForm>(),
      skinned<SocialBar>(),          skinned<LanguageTopBar>(),
      skinned<ServerSelectWindow>(), skinned<LoginForm>(),
      skinned<AppLoginBottomBar>(),
  };
  for (const auto& entry : classes) {
    SCOPED_TRACE(entry.skin);
    auto root = UiSkins::instantiate(entry.skin);
    ASSERT_TRUE(root);
    for (const char* path : entry.parts) EXPECT_TRUE(SkinParts::findObject(root, path)) << path;
  }
}

TEST_F(ShellSkinPartsTest, AMissingPartIsLoggedForDebugging) {
  std::vector<std::string> debug;
  Log::setSink([&](Log::Level level, std::string_view message) {
    if (level == Log::Level::Debug) debug.emplace_back(message);
  });
  auto root = UiSkins::instantiate(LoginForm::kSkin);
  root->setName("form");
  EXPECT_FALSE(SkinParts::findObject(root, "heading.nothing"));
  Log::setSink(nullptr);
  ASSERT_EQ(debug.size(), 1u);
  EXPECT_NE(debug[0].find("\"heading.nothing\" below \"form\""), std::string::npos);
}

}  // namespace
}  // namespace qv
