#pragma once

#include <memory>
#include <string>

#include "core/callbacks/Callback.h"
#include "shell/common/SkinnedWindow.h"
#include "ui/window/Window.h"

namespace qv {

class AlertWindow;
class CheckField;
class ConnectionEvent;
class ForgottenPasswordButton;
class ListLayout;
class ProgressWindow;
class TypeField;
class TypeFieldWithButton;

// The login form: the user name and the password (filled from what is stored), the save-password
// box on a desktop, the log-in, registration and guest buttons and the forgotten-password button
// inside the password field. A log-in or a guest log-in makes it busy (buttons dimmed, spinner on)
// until the session opens; every failure makes it usable again: a denied session, the
// authentication provider's "fail", a refused registration, a database or server error push and
// a lost connection. A denial pins the tip that helps with it and, for an account kept on another
// server, offers to move the account here.
class LoginForm : public SkinnedWindow<Window> {
 public:
  static constexpr const char* kSkin = "LoginForm";
  // The parts of the skin the code looks up by path; "play_as_guest" is on frame 2 alone.
  static constexpr const char* kParts[] = {"gameTitle", "heading", "login",
                                           "preloader", "region",  "register"};
  static constexpr int kPlainFrame = 1;
  static constexpr int kGuestFrame = 2;
  static constexpr double kBusyAlpha = 0.8;
  // The form stands low on the stage, clear of the bottom bar (52 units) at the lower left.
  static constexpr double kBottomGap = 64;
  static constexpr double kSlideSeconds = 1;

  static std::shared_ptr<LoginForm> create();
  ~LoginForm() override;

  void login();
  void playAsGuest();
  void askForNewPassword();
  bool busy() const { return busy_; }
  TypeField& user() const;
  TypeFieldWithButton& pass() const;
  // The save-password box; none off a desktop.
  const std::shared_ptr<CheckField>& check() const { return check_; }
  const std::shared_ptr<ForgottenPasswordButton>& forgottenPassword() const { return forgottenPassword_; }
  const std::shared_ptr<AlertWindow>& userImportWindow() const { return userImportWindow_; }
  const std::shared_ptr<ProgressWindow>& transferProgressWindow() const { return transferProgressWindow_; }

 protected:
  LoginForm() = default;
  void built() override;
  void stretchWindow() override;
  // It slides up from below the stage, and back down, as a snapshot.
  std::shared_ptr<Animation> createShowTimeline() override;
  std::shared_ptr<Animation> createHideTimeline() override;
  void teardown() override;

 private:
  void buildFields();
  void listen();
  void openRegistration();
  void setBusy(bool busy);
  void failed();
  void sessionDenied(ConnectionEvent& event);
  void offerTransfer(const std::string& serverName, const std::string& serverHost);
  void transfer();
  void closeTransferProgress();
  void pinTip(const std::string& code);
  void sendNewPassword(const std::string& user);

  std::shared_ptr<TypeField> user_;
  std::shared_ptr<TypeFieldWithButton> pass_;
  std::shared_ptr<CheckField> check_;
  std::shared_ptr<ForgottenPasswordButton> forgottenPassword_;
  std::shared_ptr<ListLayout> fields_;
  std::shared_ptr<AlertWindow> userImportWindow_;
  std::shared_ptr<ProgressWindow> transferProgressWindow_;
  Callback providerFail_;  // bound to the provider's "fail", removed with the form
  bool busy_ = false;
};

}  // namespace qv
