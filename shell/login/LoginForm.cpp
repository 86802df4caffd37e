#include "shell/login/LoginForm.h"

#include <algorithm>
#include <cmath>

#include "core/app/AppManager.h"
#include "core/net/Connection.h"
#include "core/net/ConnectionEvent.h"
#include "core/net/ServerLink.h"
#include "core/section/SectionManager.h"
#include "core/storage/StorageManager.h"
#include "platform/display/MovieClip.h"
#include "platform/display/SimpleButton.h"
#include "shell/common/ShellHost.h"
#include "shell/login/RegistrationPage.h"
#include "ui/base/ZOrder.h"
#include "ui/component/Make.h"

namespace qv {

namespace {
std::string stored(const char* key) {
  auto storage = AppManager::managers().get<StorageManager>();
  auto value = storage ? storage->getVar(key) : std::nullopt;
  return value ? toPlainText(*value) : std::string();
}
}  // namespace

std::shared_ptr<LoginForm> LoginForm::create() {
  return make<LoginForm>(onSkin(kSkin, ZOrder::WINDOW));
}

void LoginForm::built() {
  SkinnedWindow<Window>::built();
  SkinParts::label(visual(), "gameTitle", "login_game_title", "QUARVYN");
  SkinParts::label(visual(), "heading", "login_heading", "Enter the realm");
  SkinParts::label(visual(), "userLabel", "registration_user_name", "User name");
  SkinParts::label(visual(), "passLabel", "registration_pass", "Password");
  SkinParts::labelButton(visual(), "login", "login_play_button", "Log in");
  SkinParts::labelButton(visual(), "register", "login_register_button", "Register");
  std::weak_ptr<LoginForm> weak = selfAs<LoginForm>();
  TypeField::Config user;
  user.tabIndex = 1;
  user.onenter = [weak](KeyboardEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->pass_->setFocus();
  };
  user_ = TypeField::inForm(visual(), "user", user);
  TypeField::Config pass;
  pass.tabIndex = 2;
  pass.pass = true;
  pass.onenter = [weak](KeyboardEvent&) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->login();
  };
  pass_ = TypeField::inForm(visual(), "pass", pass);
  user_->setValue(stored("user"));
  pass_->setValue(stored(StorageManager::kProtectedKey));
  if (auto button = part<SimpleButton>("login")) button->setTabIndex(3);
  if (auto button = part<SimpleButton>("register")) button->setTabIndex(4);
  bindClick("login", &LoginForm::login);
  bindClick("register", &LoginForm::openRegistration);
  if (auto connection = ServerLink::connection())
    keep(connection->on(ConnectionEvent::ON_SESSION_DENIED, weak,
                        [](LoginForm& self, ConnectionEvent& event) { self.sessionDenied(event); }));
  stretchWindow();
}

void LoginForm::stretchWindow() {
  centerHorizontaly();
  // Low on a phone's short screen, clear of the bottom bar; centred where the screen is taller.
  setY(std::min(stageHeight() - height() - kBottomGap, std::round((stageHeight() - height()) / 2)));
  Window::stretchWindow();
}

void LoginForm::login() {
  if (busy_ || user_->value().empty()) return;
  setBusy(true);
  if (auto& login = ShellHost::current().login) login(user_->value(), pass_->value());
}

void LoginForm::openRegistration() {
  SectionManager::moveToPage(RegistrationPage::kName);
}

void LoginForm::sessionDenied(ConnectionEvent&) {
  setBusy(false);
}

void LoginForm::setBusy(bool busy) {
  busy_ = busy;
  for (const char* name : {"login", "register"}) {
    if (auto button = part<SimpleButton>(name)) {
      button->setAlpha(busy ? kBusyAlpha : 1);
      button->setEnabled(!busy);
      button->setMouseEnabled(!busy);
    }
  }
  if (auto spinner = part<MovieClip>("preloader")) {
    spinner->setVisible(busy);
    busy ? spinner->play() : spinner->stop();
  }
}

void LoginForm::teardown() {
  for (auto* field : {&user_, &pass_})
    if (auto owned = std::exchange(*field, nullptr)) owned->destroy();
  SkinnedWindow<Window>::teardown();
}

}  // namespace qv
