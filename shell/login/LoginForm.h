#pragma once

#include <memory>
#include <optional>

#include "shell/common/SkinnedWindow.h"
#include "ui/controls/TypeField.h"
#include "ui/window/Window.h"

namespace qv {

class ConnectionEvent;

// The login form: user name and password (filled from what is stored), the log-in and the
// registration buttons. Logging in hands the two to the application's log-in; the form waits
// (buttons dimmed, spinner on) until the session is denied, which makes it usable again.
class LoginForm : public SkinnedWindow<Window> {
 public:
  static constexpr const char* kSkin = "LoginForm";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"gameTitle", "heading",  "login", "pass",     "passLabel",
                                           "preloader", "register", "user",  "userLabel"};
  static constexpr double kBusyAlpha = 0.8;
  // The form stands low on the stage, clear of the bottom bar (52 units) at the lower left.
  static constexpr double kBottomGap = 64;

  static std::shared_ptr<LoginForm> create();

  void login();
  bool busy() const { return busy_; }
  TypeField& user() { return *user_; }
  TypeField& pass() { return *pass_; }

 protected:
  LoginForm() = default;
  void built() override;
  void stretchWindow() override;
  void teardown() override;

 private:
  void openRegistration();
  void setBusy(bool busy);
  void sessionDenied(ConnectionEvent& event);

  std::shared_ptr<TypeField> user_;
  std::shared_ptr<TypeField> pass_;
  bool busy_ = false;
};

}  // namespace qv
