#include "shell/ShellRegistration.h"

#include "core/app/AppManager.h"
#include "core/section/NamedRegistry.h"
#include "shell/chat/ChatManager.h"
#include "shell/lobby/HomePage.h"
#include "shell/lobby/WelcomePage.h"
#include "shell/login/LoginPage.h"
#include "shell/login/RegistrationPage.h"
#include "shell/sections/GameLogin.h"
#include "shell/sections/GamePage.h"
#include "shell/sections/GameSplash.h"
#include "shell/sections/GameTable.h"

namespace qv {

namespace {
template <class S>
void section() {
  NamedRegistry<BaseSection, BaseSection::Config>::add(std::string(BaseSection::kClassPrefix) + S::kName,
                                                       [](const BaseSection::Config& c) { return std::make_shared<S>(c); });
}
template <class P>
void page() {
  NamedRegistry<BasePage, BasePage::Config>::add(std::string(BasePage::kClassPrefix) + P::kName,
                                                 [](const BasePage::Config& c) { return std::make_shared<P>(c); });
}
}  // namespace

void ShellRegistration::install() {
  section<GameLogin>();
  section<GamePage>();
  section<GameSplash>();
  section<GameTable>();
  page<LoginPage>();
  page<RegistrationPage>();
  page<HomePage>();
  page<WelcomePage>();
  AppManager::managers().chatManager.factory = [] { return std::make_shared<ChatManager>(); };
}

}  // namespace qv
