#include "shell/lobby/TopBar.h"

#include "core/app/AppManager.h"
#include "core/section/PageNames.h"
#include "core/section/SectionManager.h"
#include "game/manager/GameManager.h"
#include "platform/display/KeyboardEvent.h"
#include "shell/common/LobbyPages.h"
#include "shell/common/ShellHost.h"
#include "ui/component/Make.h"

namespace qv {

namespace {
struct MenuEntry {
  const char* part;
  const char* key;
  const char* fallback;
};
constexpr MenuEntry kEntries[] = {
    {"home", "menu_home_button", "Home"},
    {"profile", "menu_profile_button", "Profile"},
    {"ranklist", "menu_ranklist_button", "Rankings"},
    {"market", "menu_market_button", "Market"},
    {"settings", "menu_settings_button", "Settings"},
    {"catalog", "menu_catalog_button", "Catalog"},
    {"help", "menu_help_button", "Help"},
    {"logout", "menu_logout_button", "Log out"},
    {"playButton", "menu_play_button", "PLAY"},
};
}  // namespace

std::shared_ptr<TopBar> TopBar::create() {
  return make<TopBar>({.skin = kSkin});
}

void TopBar::built() {
  ShellBar::built();
  scaleDownToStageWidth(kSkinWidth);
  for (const auto& entry : kEntries) SkinParts::labelButton(visual(), entry.part, entry.key, entry.fallback);
  bindClick("home", &TopBar::home);
  bindClick("profile", &TopBar::profile);
  bindClick("ranklist", &TopBar::ranklist);
  bindClick("market", &TopBar::market);
  bindClick("settings", &TopBar::settings);
  bindClick("catalog", &TopBar::catalog);
  bindClick("help", &TopBar::help);
  bindClick("playButton", &TopBar::play);
  bindClick("logout", &TopBar::askLogout);
  keep(AppManager::instance().on(KeyboardEvent::kKeyDown, std::weak_ptr<TopBar>(selfAs<TopBar>()),
                                 [](TopBar& self, KeyboardEvent& event) { self.keyDown(event); }));
  alignTop();
}

void TopBar::openPage(const std::string& name) {
  LobbyPages::open(name);
}

void TopBar::play() {
  auto manager = AppManager::managers().get<GameManager>();
  openPage(manager ? manager->pageName() : PageNames::kPlayPage);
}

void TopBar::home() {
  openPage(AppManager::switches().isNewRegistration ? PageNames::kWelcomePage : PageNames::kHomePage);
}

void TopBar::keyDown(KeyboardEvent& event) {
  if (event.keyCode() != KeyCode::kBack) return;
  auto section = SectionManager::section();
  if (!section || !section->hasHistory()) askLogout();
}

void TopBar::askLogout() {
  auto logout = [] {
    if (auto& out = ShellHost::current().logout) out();
  };
  // With a way to quit, the second answer leaves the game; without, it only cancels.
  ShellQuestion::Answer second{ShellQuestion::kCancel, {}};
  if (auto exit = AppManager::switches().exitProcedure) second = {{"menu_exit_button", "Exit"}, exit};
  question_.ask({"promt_confirm_logout", "Do you want to log out?"},
                {{"menu_logout_button", "Log out"}, logout}, std::move(second));
}

void TopBar::showTips() {
  static constexpr std::pair<const char*, const char*> kTips[] = {
      {"logout_menu_button", "logout"},     {"profile_menu_button", "profile"},
      {"ranklist_menu_button", "ranklist"}, {"market_menu_button", "market"},
      {"play_menu_button", "playButton"},   {"settings_menu_button", "settings"},
      {"catalog_menu_button", "catalog"},   {"help_menu_button", "help"}};
  for (const auto& [code, part] : kTips) tipAt(code, part);
}

}  // namespace qv
