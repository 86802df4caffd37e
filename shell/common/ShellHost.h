#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/value/Json.h"

namespace qv {

// What the shell's screens ask of the application object's start-up logic: server choice, log-in,
// log-out and the signed-in user. The shell's registration binds them to the application object;
// tests put their own in. An action left empty does nothing, and the readers then answer "nobody
// signed in".
struct ShellHost {
  std::function<void(const std::string& host)> connectToServer;
  std::function<void()> chooseServer;
  // save: keep the name and the password (the password in the protected store) for the next start.
  std::function<void(const std::string& user, const std::string& pass, bool save)> login;
  std::function<void()> logout;
  std::function<void()> toggleFullScreen;
  // The signed-in user's record (its "name" is shown); null when nobody is signed in.
  std::function<Json()> user;
  std::function<bool()> logedIn;
  std::function<bool()> logedOut;  // the player logged out during this run

  static ShellHost& current();
  static void resetForTesting();
  // The application object's own operations.
  static ShellHost application();

  // The readers, safe to call whatever is installed.
  static std::string userName();
  static std::string userField(const std::string& key);
  static bool isLogedIn();
  static bool isLogedOut();
};

}  // namespace qv
