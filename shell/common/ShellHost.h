#pragma once

#include <functional>
#include <memory>
#include <string>

namespace qv {

class DataMapper;

// What the shell's screens ask of the application object's start-up logic: server choice, log-in,
// log-out and the signed-in user. The application object fills these in at start-up; an action
// left empty does nothing, and the state readers answer "nobody signed in".
struct ShellHost {
  std::function<void(const std::string& host)> connectToServer;
  std::function<void()> chooseServer;
  std::function<void(const std::string& user, const std::string& pass)> login;
  std::function<void()> logout;
  std::function<void()> toggleFullScreen;
  // The signed-in user's record (its "name" is shown), or none.
  std::function<std::shared_ptr<DataMapper>()> user;
  std::function<bool()> logedIn;
  std::function<bool()> logedOut;  // the player logged out during this run

  static ShellHost& current();
  static void resetForTesting();

  // The readers, safe to call whatever is installed.
  static std::string userName();
  static bool isLogedIn();
  static bool isLogedOut();
};

}  // namespace qv
