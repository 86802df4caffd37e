/*
 * Wires the two buttons of the login screen's bar, with the exit half depending on the
 * application's switches. Both the exit button and the back key end in askExit(), and the exit
 * procedure runs only from the OK answer.
 */
#include "shell/login/AppLoginBottomBar.h"

#include "core/app/AppManager.h"
#include "platform/display/KeyboardEvent.h"
#include "shell/common/ShellHost.h"
#include "ui/component/Make.h"
#include "ui/window/WindowManager.h"

namespace qv {

std::shared_ptr<AppLoginBottomBar> AppLoginBottomBar::create() {
  return make<AppLoginBottomBar>({.skin = kSkin});
}

void AppLoginBottomBar::built() {
  ShellBar::built();
  onTopRightOf();
  SkinParts::labelButton(visual(), "servers", "login_servers_button", "Servers");
  SkinParts::labelButton(visual(), "exit", "login_exit_button", "Exit");
  toolTipAt("servers", "tip_servers_button");
  bindClick("servers", &AppLoginBottomBar::chooseServer);
  const auto& switches = AppManager::switches();
  // Exit needs a procedure to run and is withheld on iOS. When it is not offered, the return below
  // also skips the key listener, so the back key does nothing here.
  exitOffered_ = switches.exitProcedure && !switches.iOS;
  SkinParts::setPresent(visual(), "exit", exitOffered_);
  if (!exitOffered_) return;
  toolTipAt("exit", "tip_exit_button");
  bindClick("exit", &AppLoginBottomBar::askExit);
  keep(AppManager::instance().on(KeyboardEvent::kKeyDown,
                                 std::weak_ptr<AppLoginBottomBar>(selfAs<AppLoginBottomBar>()),
                                 [](AppLoginBottomBar& self, KeyboardEvent& event) { self.keyDown(event); }));
}

void AppLoginBottomBar::chooseServer() {
  // The host's hook may be empty; the click then has no effect.
  if (auto& choose = ShellHost::current().chooseServer) choose();
}

void AppLoginBottomBar::keyDown(KeyboardEvent& event) {
  // A window on top (the registration, a message) takes the back key itself.
  if (event.keyCode() == KeyCode::kBack && !WindowManager::topModalWindow()) askExit();
}

void AppLoginBottomBar::askExit() {
  question_.ask({"promt_confirm_exit", "Do you want to leave the game?"},
                {{"message_ok_button", "OK"},
                 [] {
                   // The procedure is looked up again on the answer, since the switches may have
                   // changed while the question was open.
                   if (auto& exit = AppManager::switches().exitProcedure) exit();
                 }},
                {ShellQuestion::kCancel, {}});
}

void AppLoginBottomBar::showTips() {
  if (ShellHost::isLogedOut()) tipAt("change_server_button", "servers");
}

}  // namespace qv
