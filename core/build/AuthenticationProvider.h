#pragma once

#include "core/callbacks/CallbackManager.h"

namespace qv {

// The alternative log-in of the login form: playing as a guest.
class AuthenticationProvider {
 public:
  static constexpr const char* alternativeLoginButtonCode = "login_play_as_guest_button";

  virtual ~AuthenticationProvider() = default;

  // Registers a guest account with a fresh random password; the answer comes back through the
  // log-in service.
  virtual void alternativeLogin();

  // The login form binds "fail" here to enable its buttons again; this provider never fires it.
  CallbackManager& callbackManager() { return callbackManager_; }

 private:
  CallbackManager callbackManager_;
};

}  // namespace qv
