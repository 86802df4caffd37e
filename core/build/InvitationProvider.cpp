/*
 * Asks for a friend's address, checks it locally, sends the invitation and turns the reply into a
 * warning where needed. A successful reply without flags shows nothing.
 */
#include "core/build/InvitationProvider.h"

#include "core/net/Rpc.h"
#include "core/net/UiHooks.h"
#include "core/router/AppHost.h"
#include "core/util/ValidationUtil.h"

namespace qv {

namespace {
// Falls back to the key when no text is found, so an error the server sends as plain wording is
// still shown.
void warnText(const std::string& key) {
  std::string text = AppHost::text(key);
  UiHooks::warn(text.empty() ? key : text);
}
}  // namespace

void InvitationProvider::inviteDialog() {
  // The prompt's function holds a bare this, so the provider has to live until the prompt is
  // answered.
  UiHooks::prompt(AppHost::text("invitation_provider_enter_mail"),
                  AppHost::text("invitation_provider_invite_prompt"),
                  [this](const std::string& mail) { inviteUser(mail); });
}

bool InvitationProvider::inviteUser(const std::string& mail) {
  if (!ValidationUtil::email(mail)) {
    warnText("invitation_provider_specify_mail_warning");
    return false;
  }
  Rpc::execute({.action = "feedback:inviteUser", .params = {{"mail", mail}}, .complete = [](RpcEvent& event) {
                  const Json& data = event.data;
                  // A reply that is null, an array or lacks the member counts as not flagged.
                  auto flag = [&data](const char* key) {
                    return data.is_object() && data.contains(key) && isTruthy(data[key]);
                  };
                  // The specific reasons are tested before success, so they win over the general
                  // failure text.
                  if (flag("mail_invalid"))
                    warnText("invitation_provider_specify_mail_warning");
                  else if (flag("user"))
                    warnText("invitation_provider_user_already_exists");
                  else if (!event.success)
                    // A refused or lost call: the player must not believe the friend was invited.
                    warnText(event.errors.is_array() && !event.errors.empty() && event.errors[0].is_string()
                                 ? event.errors[0].get<std::string>()
                                 : "invitation_provider_invite_failed");
                }});
  // True means only that the call was sent; its outcome arrives later in the complete function.
  return true;
}

}  // namespace qv
