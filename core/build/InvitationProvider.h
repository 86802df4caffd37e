#pragma once

#include <string>

namespace qv {

// Inviting a friend by e-mail.
class InvitationProvider {
 public:
  static constexpr const char* invitationTutCode = "invite_friends_button";

  virtual ~InvitationProvider() = default;

  // A prompt for the address; its OK invites the typed text.
  virtual void inviteDialog();
  // False, after a warning, for an address that fails the e-mail check; else sends the
  // invitation ("feedback:inviteUser") and returns true. The reply may warn that the address is
  // invalid or belongs to a player already.
  virtual bool inviteUser(const std::string& mail);
};

}  // namespace qv
