#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/common/SkinnedWindow.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class CheckField;
class DataMapper;
class ListLayout;
class ProgressWindow;
class TypeField;

// The registration window: a new account (every field, sent as the registration), or with `fast`
// the guest upgrade (the e-mail address and a user name, saved on the signed-in account by
// "profile.updateUser"). OK checks the entries first and lists every problem in one warning; a
// check that passes makes the window busy until the server's answer or its refusal.
class RegistrationWindow : public SkinnedWindow<ModalWindow> {
 public:
  struct Config : ModalWindow::Config {
    std::shared_ptr<DataMapper> user;  // the signed-in account to update; none for a new one
    bool fast = false;                 // the guest upgrade
  };

  static constexpr const char* kSkin = "RegistrationWindow";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {"cancel",    "heading", "note",    "ok",
                                           "preloader", "region1", "region2", "region3"};
  static constexpr double kBusyAlpha = 0.5;
  static constexpr const char* kFullFields[] = {"firstName", "lastName", "mail",
                                                "userName",  "pass",     "confirmPass"};
  static constexpr const char* kFastFields[] = {"mail", "userName"};

  static std::shared_ptr<RegistrationWindow> create(const Config& config);
  static std::shared_ptr<RegistrationWindow> create() { return create(Config{}); }
  // The server's reminder to a guest: the fast form for the signed-in user, shown.
  static std::shared_ptr<RegistrationWindow> openReminder();
  ~RegistrationWindow() override;

  // The one warning the entries deserve; empty when they may be sent.
  std::string problems() const;
  void submit();
  void cancel();
  void goBack() override { cancel(); }
  void clearFields();
  bool fast() const { return fast_; }
  bool busy() const { return busy_; }
  const std::vector<std::string>& fields() const { return fields_; }
  // A field in use by its name; none for a field the window does not use.
  std::shared_ptr<TypeField> field(const std::string& name) const;
  const std::shared_ptr<CheckField>& agreeCheck() const { return agreeCheck_; }
  // Opens the terms ("terms") or the privacy ("privacy") text in the current language.
  void openDocument(const std::string& link);

 protected:
  RegistrationWindow() = default;
  void configure(const Config& config);
  void built() override;
  void teardown() override;

 private:
  void buildFields();
  std::shared_ptr<TypeField> makeField(const std::string& name, const char* label, int tabIndex, bool pass);
  std::string value(const std::string& name) const;
  void setBusy(bool busy);
  void saveNewAccount();
  void saveGuest();
  void guestSaved(bool success, const Json& data, const Json& errors);

  std::shared_ptr<DataMapper> user_;
  bool fast_ = false;
  bool busy_ = false;
  std::vector<std::string> fields_;
  std::shared_ptr<ProgressWindow> progress_;
  std::vector<std::shared_ptr<ListLayout>> lists_;
  std::shared_ptr<TypeField> firstName_, lastName_, mail_, userName_, pass_, confirmPass_;
  std::shared_ptr<CheckField> agreeCheck_;
};

}  // namespace qv
