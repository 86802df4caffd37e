#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "shell/common/SkinnedWindow.h"
#include "ui/controls/TypeField.h"
#include "ui/window/ModalWindow.h"

namespace qv {

// The plain registration window: user name, mail address, password and its repetition, checked
// here and sent as the registration. Cancel (and the back key) return to the login page.
class RegistrationForm : public SkinnedWindow<ModalWindow> {
 public:
  static constexpr const char* kSkin = "RegistrationForm";
  // The parts of the skin the code looks up by path.
  static constexpr const char* kParts[] = {
      "cancel", "confirmPass", "confirmPassLabel", "heading",  "mail",         "mailLabel", "note",
      "ok",     "pass",        "passLabel",        "userName", "userNameLabel"};

  static std::shared_ptr<RegistrationForm> create();
  void goBack() override { cancel(); }

  // The problems of the entries, as language keys (empty when the form can be sent).
  std::vector<std::string> problems() const;
  void submit();
  TypeField& field(const std::string& name);

 protected:
  RegistrationForm() = default;
  void built() override;
  void teardown() override;

 private:
  void cancel();

  std::shared_ptr<TypeField> userName_, mail_, pass_, confirmPass_;
};

}  // namespace qv
