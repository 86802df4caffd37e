/*
 * Builds the account form, checks the repeated password, and sends the data behind a progress
 * window. save() opens that window, its opening starts the call, and saved() takes the reply,
 * updates the record and the log-in kept on the device, and closes the window. progress_ doubles
 * as the mark of a save under way, so it must be emptied before another can start. The
 * confirmation mail is a separate call that does not touch this state. Once closed_ is set,
 * callbacks that arrive late do nothing.
 */
#include "market/settings/PersonalDataTab.h"

#include "core/app/AppManager.h"
#include "core/net/Rpc.h"
#include "core/net/RpcEvent.h"
#include "game/records/User.h"
#include "market/settings/SettingsTabFrame.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/boxes/ProgressWindow.h"
#include "ui/button/Button.h"
#include "ui/controls/TypeField.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {
// The code serves both as the key of the text and as its fallback, so a code without a translation
// is shown as it came.
std::string errorText(const Json& code) {
  const std::string key = toPlainText(code);
  return ClipUtil::languageTextOr(key, key);
}
}  // namespace

PersonalDataTab::PersonalDataTab(std::shared_ptr<User> user) : user_(std::move(user)) {}

PersonalDataTab::~PersonalDataTab() = default;

std::shared_ptr<TypeField> PersonalDataTab::makeField(const std::string& key, const std::string& labelKey,
                                                      const std::string& value, bool masked) {
  TypeField::Config config;
  config.renderLabel = true;
  config.label = ClipUtil::languageText(labelKey);
  config.value = value;
  config.pass = masked;
  auto field = TypeField::create(config);
  if (field->skin()) field->skin()->setName(key + "Field");
  // The tab owns its fields through fields_, so the handler must not own the tab in turn. If the
  // tab is not held by a shared_ptr, this reference is empty and edits are not noticed.
  std::weak_ptr<PersonalDataTab> weak = weak_from_this();
  field->change([weak](ControlEvent&) {
    if (auto self = weak.lock(); self && !self->closed_) self->edited();
  });
  fields_[key] = field;
  return field;
}

std::shared_ptr<Component> PersonalDataTab::build() {
  // A default record stands in for a missing user, so the fields have something to read.
  const User none;
  const User& user = user_ ? *user_ : none;
  SettingsTabFrame frame;
  frame.name = "personal";
  frame.singleHeader = frame.leftHeader = "settings_personal_data_tab_account";
  frame.rightHeader = "settings_personal_data_tab_personal_info";
  frame.scrollLeft = true;
  // Both password fields start empty instead of showing a stored value, and an untouched one is
  // sent as an empty string.
  frame.left = {makeField("userName", "registration_user_name", user.name, false),
                makeField("mail", "registration_mail", user.mail, false),
                makeField("pass", "registration_pass", "", true),
                makeField("confirmPass", "registration_confirm_pass", "", true)};
  frame.right = {makeField("firstName", "registration_first_name", user.first_name, false),
                 makeField("lastName", "registration_last_name", user.last_name, false)};
  std::weak_ptr<PersonalDataTab> weak = weak_from_this();
  save_ = SettingsTabFrame::button("personalSaveButton", "message_save_button", [weak] {
    if (auto self = weak.lock(); self && !self->closed_) self->save();
  });
  save_->setDisabled(true);
  confirmation_ = SettingsTabFrame::button("confirmationMailButton",
                                           "settings_personal_data_send_confirmation_email", [weak] {
                                             if (auto self = weak.lock(); self && !self->closed_)
                                               self->sendConfirmation();
                                           });
  // A guest cannot ask for the confirmation mail at first; a successful save enables the button.
  confirmation_->setDisabled(user.guest);
  frame.buttons = {save_, confirmation_};
  return frame.build();
}

std::shared_ptr<TypeField> PersonalDataTab::field(const std::string& key) const {
  auto found = fields_.find(key);
  return found != fields_.end() ? found->second : nullptr;
}

void PersonalDataTab::edited() {
  if (save_) save_->setDisabled(false);
  if (confirmation_) confirmation_->setDisabled(true);
}

// confirmPass is left out, as it is only compared on the device. The guest flag is sent as false
// on each save, whatever the record holds.
Json PersonalDataTab::saveParams() const {
  auto value = [this](const char* key) {
    auto typed = field(key);
    return typed ? typed->value() : std::string();
  };
  return {{"userName", value("userName")},   {"mail", value("mail")},         {"pass", value("pass")},
          {"firstName", value("firstName")}, {"lastName", value("lastName")}, {"guest", false}};
}

void PersonalDataTab::save() {
  // A progress window that is still held means a save is under way, so a second press is ignored.
  if (progress_) return;
  const Json params = saveParams();
  const std::string password = params["pass"].get<std::string>();
  auto confirm = field("confirmPass");
  // The check applies only to a typed password: "abc" against "abd" warns and returns, while an
  // empty one passes. It comes before Save is disabled, so the player can correct the entry and
  // press again.
  if (!password.empty() && (!confirm || confirm->value() != password)) {
    MsgManager::warn(ClipUtil::languageText("registration_errors", 1));
    return;
  }
  if (save_) save_->setDisabled(true);
  std::weak_ptr<PersonalDataTab> weak = weak_from_this();
  ProgressWindow::Config progress;
  progress.heading = ClipUtil::languageText("progress_window_saving");
  // The call waits for the progress window to open. The parameters were read before that, so the
  // password that was checked is the one sent, and a tab closed in between sends nothing.
  progress.onOpen = Callback([weak, params, password] {
    auto self = weak.lock();
    if (!self || self->closed_) return;
    Rpc::execute({.procedure = kUpdateUser, .params = params, .complete = [weak, password](RpcEvent& event) {
                    if (auto self = weak.lock(); self && !self->closed_)
                      self->saved(event.success, event.data, event.errors, password);
                  }});
  });
  // The window is stored before its layout, so saved() and close() can find it and close it.
  progress_ = ProgressWindow::create(progress);
  progress_->doLayout();
}

void PersonalDataTab::saved(bool success, const Json& data, const Json& errors,
                            const std::string& typedPassword) {
  if (success) {
    // The record is updated first, because the name kept for the next log-in is read from it
    // below.
    if (user_ && data.is_object()) user_->setData(data);
    auto& app = AppManager::instance();
    // The device's log-in is changed only if it already keeps one. With a typed password both name
    // and password are replaced; without one only the name is, so an empty entry does not
    // overwrite the kept password.
    if (app.hasSavedUser()) {
      const std::string name = user_ ? user_->name : toPlainText(data.value("name", Json()));
      if (!typedPassword.empty())
        app.saveUserAndPass(name, typedPassword);
      else
        app.saveUserName(name);
    }
    // The typed password is cleared from both fields after a success; after a refusal it stays for
    // another try.
    for (const char* key : {"pass", "confirmPass"})
      if (auto typed = field(key)) typed->setValue("");
    if (confirmation_) confirmation_->setDisabled(false);
  } else {
    // Only the first error is shown: of two codes the second is dropped. An empty list, or errors
    // that are no array, fall back to the general "registration_errors" text.
    MsgManager::warn(
        errorText(errors.is_array() && !errors.empty() ? errors[0] : Json("registration_errors")));
    if (save_) save_->setDisabled(false);
  }
  // progress_ is emptied before the window closes, on success and refusal alike, which lets save()
  // run again.
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
}

void PersonalDataTab::sendConfirmation() {
  // The notice appears at once, before the server has answered. Only a failure is handled
  // afterwards, so a success brings no second message.
  MsgManager::warn(ClipUtil::languageText("settings_personal_data_send_confirmation_email_info"));
  std::weak_ptr<PersonalDataTab> weak = weak_from_this();
  Rpc::execute({.procedure = kSendConfirmation, .params = Json::object(), .fail = [weak](RpcEvent& event) {
                  auto self = weak.lock();
                  if (!self || self->closed_) return;
                  std::string listed;
                  if (event.errors.is_array())
                    for (const auto& code : event.errors)
                      listed += (listed.empty() ? "" : ";") + errorText(code);
                  MsgManager::warn(listed);
                }});
}

void PersonalDataTab::close() {
  // The flag is set first, so a reply that comes later is dropped. saved() will then not run to
  // close the progress window, which is why it is closed here.
  closed_ = true;
  if (auto progress = std::exchange(progress_, nullptr)) progress->close();
}

}  // namespace qv
