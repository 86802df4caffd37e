/*
 * Collects four entries in skin-placed fields, checks them and hands them to Auth as a
 * registration. built() creates the fields that problems(), submit() and field() dereference
 * without a null test, so those calls belong between built() and teardown(). The checks yield
 * language keys, and submit() turns the first one into the warning the player sees.
 */
#include "shell/login/RegistrationForm.h"

#include "core/app/AppManager.h"
#include "core/net/UiHooks.h"
#include "core/router/Auth.h"
#include "core/section/SectionManager.h"
#include "core/util/ValidationUtil.h"
#include "shell/login/LoginPage.h"
#include "ui/component/Make.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<RegistrationForm> RegistrationForm::create() {
  return make<RegistrationForm>(onSkin(kSkin));
}

void RegistrationForm::built() {
  SkinnedWindow<ModalWindow>::built();
  SkinParts::label(visual(), "heading", "registration_heading", "New account");
  SkinParts::label(visual(), "note", "registration_note", "Every field is needed.");
  SkinParts::label(visual(), "userNameLabel", "registration_user_name", "User name");
  SkinParts::label(visual(), "mailLabel", "registration_mail", "E-mail");
  SkinParts::label(visual(), "passLabel", "registration_pass", "Password");
  SkinParts::label(visual(), "confirmPassLabel", "registration_confirm_pass", "Repeat password");
  SkinParts::labelButton(visual(), "ok", "registration_ok_button", "Register");
  SkinParts::labelButton(visual(), "cancel", "registration_cancel_button", "Back");
  int tab = 1;
  // The lambda advances the shared counter, so the order of the calls below is the tab order:
  // userName 1, mail 2, pass 3, confirmPass 4.
  auto field = [&](const char* path, bool pass) {
    TypeField::Config config;
    config.tabIndex = tab++;
    config.pass = pass;
    return TypeField::inForm(visual(), path, config);
  };
  userName_ = field("userName", false);
  mail_ = field("mail", false);
  pass_ = field("pass", true);
  confirmPass_ = field("confirmPass", true);
  bindClick("ok", &RegistrationForm::submit);
  bindClick("cancel", &RegistrationForm::cancel);
  alignCenter();
}

// A name that matches none of the tests yields the user name field, so a misspelt name gives no
// error.
TypeField& RegistrationForm::field(const std::string& name) {
  if (name == "mail") return *mail_;
  if (name == "pass") return *pass_;
  if (name == "confirmPass") return *confirmPass_;
  return *userName_;
}

// The checks form one chain, so at most one key comes back. An empty confirmPass is not tested as
// missing: with pass "abc" and confirmPass "" the first test passes and the second reports the
// mismatch.
std::vector<std::string> RegistrationForm::problems() const {
  std::vector<std::string> found;
  if (userName_->value().empty() || mail_->value().empty() || pass_->value().empty())
    found.push_back("registration_error_missing_fields");
  else if (pass_->value() != confirmPass_->value())
    found.push_back("registration_error_pass_mismatch");
  else if (!ValidationUtil::email(mail_->value()))
    found.push_back("registration_errors");
  return found;
}

void RegistrationForm::submit() {
  auto found = problems();
  if (!found.empty()) {
    const std::string& key = found.front();
    // The key "registration_errors" holds several messages, and selector 2 picks the one for a bad
    // mail address; the other keys need no selector.
    std::string text =
        key == "registration_errors" ? ClipUtil::languageText(key, 2) : ClipUtil::languageText(key);
    UiHooks::warn(text.empty() ? "Please check the fields." : text);
    return;
  }
  Auth::registerUser({{"userName", userName_->value()},
                      {"mail", mail_->value()},
                      {"pass", pass_->value()},
                      {"confirmPass", confirmPass_->value()}});
  // The phone build keeps the new credentials at once, for the next start's automatic log-in.
  AppManager::instance().saveUserAndPass(userName_->value(), pass_->value());
}

void RegistrationForm::cancel() {
  SectionManager::moveToPage(LoginPage::kName);
}

void RegistrationForm::teardown() {
  // Walks pointers to the members, so each one is already null by the time its field is destroyed.
  for (auto* field : {&userName_, &mail_, &pass_, &confirmPass_})
    if (auto owned = std::exchange(*field, nullptr)) owned->destroy();
  SkinnedWindow<ModalWindow>::teardown();
}

}  // namespace qv
