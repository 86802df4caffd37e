#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/value/Json.h"

namespace qv {

class Button;
class Component;
class ProgressWindow;
class TypeField;
class User;

// The account's personal data and password: any edit enables Save and holds the confirmation
// mail back until the edit is saved. A typed password must be repeated in the confirmation; a
// saved one also replaces the password the device keeps for the next log-in (in its protected
// store), and is never written anywhere else.
class PersonalDataTab : public std::enable_shared_from_this<PersonalDataTab> {
 public:
  static constexpr const char* kUpdateUser = "profile.updateUser";
  static constexpr const char* kSendConfirmation = "profile.sendConfirmationEmail";

  explicit PersonalDataTab(std::shared_ptr<User> user);
  ~PersonalDataTab();

  std::shared_ptr<Component> build();
  // By the parameter it is sent as: "userName", "mail", "pass", "confirmPass", "firstName",
  // "lastName".
  std::shared_ptr<TypeField> field(const std::string& key) const;
  const std::shared_ptr<Button>& saveButton() const { return save_; }
  const std::shared_ptr<Button>& confirmationButton() const { return confirmation_; }
  // What a save sends.
  Json saveParams() const;
  void save();
  void sendConfirmation();
  void close();

 private:
  std::shared_ptr<TypeField> makeField(const std::string& key, const std::string& labelKey,
                                       const std::string& value, bool masked);
  void edited();
  void saved(bool success, const Json& data, const Json& errors, const std::string& typedPassword);

  std::shared_ptr<User> user_;
  std::map<std::string, std::shared_ptr<TypeField>> fields_;
  std::shared_ptr<Button> save_;
  std::shared_ptr<Button> confirmation_;
  std::shared_ptr<ProgressWindow> progress_;
  bool closed_ = false;
};

}  // namespace qv
