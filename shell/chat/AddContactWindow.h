#pragma once

#include <memory>

#include "shell/common/SkinnedWindow.h"
#include "ui/window/ModalWindow.h"

namespace qv {

class TypeField;

// Adds a contact by user name or e-mail address, or invites a friend by mail. Empty input is
// refused with a warning; the contact list changes with the server's next push.
class AddContactWindow : public SkinnedWindow<ModalWindow> {
 public:
  static constexpr const char* kSkin = "AddContactWindow";
  static constexpr const char* kParts[] = {"addContactLabel", "addFriend", "cancel",   "inviteFriend", "mail",
                                           "mailLabel",       "region",    "userName", "userNameLabel"};

  static std::shared_ptr<AddContactWindow> create(const Config& config = {});
  void goBack() override { close(); }

  const std::shared_ptr<TypeField>& userNameField() const { return userName_; }
  const std::shared_ptr<TypeField>& mailField() const { return mail_; }

 protected:
  AddContactWindow() = default;
  void configure(const Config& config);
  void teardown() override;

 private:
  void addFriend();
  void inviteFriend();
  void cancel() { close(); }

  std::shared_ptr<TypeField> userName_;
  std::shared_ptr<TypeField> mail_;
};

}  // namespace qv
