/*
 * Runs the dialog for adding a friend by user name or e-mail, or for inviting one by e-mail.
 * configure labels the skin, turns two of its parts into input fields and binds the three buttons;
 * the handlers then read those fields and pass the values to the chat manager or the invitation
 * provider.
 */
#include "shell/chat/AddContactWindow.h"

#include "core/app/AppManager.h"
#include "core/build/InvitationProvider.h"
#include "core/net/UiHooks.h"
#include "shell/chat/ChatManager.h"
#include "ui/component/Make.h"
#include "ui/controls/TypeField.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

std::shared_ptr<AddContactWindow> AddContactWindow::create(const Config& config) {
  return make<AddContactWindow>(onSkin(config, kSkin));
}

void AddContactWindow::configure(const Config& config) {
  SkinnedWindow<ModalWindow>::configure(config);
  SkinParts::label(visual(), "addContactLabel", "add_contact_header", "Add a friend");
  SkinParts::label(visual(), "userNameLabel", "add_contact_user_name", "User name");
  SkinParts::label(visual(), "mailLabel", "add_contact_mail", "E-mail");
  SkinParts::labelButton(visual(), "addFriend", "add_contact_add_button", "Add");
  SkinParts::labelButton(visual(), "inviteFriend", "add_contact_invite_button", "Invite");
  SkinParts::labelButton(visual(), "cancel", "message_cancel_button", "Cancel");
  userName_ = TypeField::inForm(visual(), "userName");
  mail_ = TypeField::inForm(visual(), "mail");
  bindClick("addFriend", &AddContactWindow::addFriend);
  bindClick("inviteFriend", &AddContactWindow::inviteFriend);
  bindClick("cancel", &AddContactWindow::cancel);
  alignCenter();
}

void AddContactWindow::addFriend() {
  const std::string name = userName_ ? userName_->value() : std::string();
  const std::string mail = mail_ ? mail_->value() : std::string();
  // One of the two is enough. With both empty the player is warned and the window stays open for
  // another try.
  if (name.empty() && mail.empty()) {
    std::string text = ClipUtil::languageText("add_contact_no_data_warning");
    UiHooks::warn(text.empty() ? "Give a user name or an e-mail address." : text);
    return;
  }
  if (auto chat = AppManager::managers().get<ChatManager>()) chat->addContact(name, mail);
  close();
}

void AddContactWindow::inviteFriend() {
  auto provider = AppManager::managers().get<InvitationProvider>();
  // The window closes only if the provider accepts the invitation; with no provider or a refusal
  // it stays open with the typed text.
  if (provider && provider->inviteUser(mail_ ? mail_->value() : std::string())) close();
}

void AddContactWindow::teardown() {
  // Each field is detached from its member before it is destroyed, so nothing can reach it through
  // the window afterwards, and both go before the window's own teardown.
  if (auto field = std::exchange(userName_, nullptr)) field->destroy();
  if (auto field = std::exchange(mail_, nullptr)) field->destroy();
  SkinnedWindow<ModalWindow>::teardown();
}

}  // namespace qv
