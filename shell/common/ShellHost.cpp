/*
 * Keeps one process-wide table of application operations and answers questions about the signed-in
 * user through it, checking that a reader is set before calling it.
 */
#include "shell/common/ShellHost.h"

#include "core/app/AppManager.h"

namespace qv {

ShellHost& ShellHost::current() {
  static ShellHost host;
  return host;
}

void ShellHost::resetForTesting() {
  current() = ShellHost();
}

ShellHost ShellHost::application() {
  // Each entry asks for AppManager::instance() when it is called, not when the table is built.
  return {
      .connectToServer = [](const std::string& host) { AppManager::instance().connectToServer(host); },
      .chooseServer = [] { AppManager::instance().chooseServer(); },
      .login = [](const std::string& user, const std::string& pass,
                  bool save) { AppManager::instance().login(user, pass, save); },
      .logout = [] { AppManager::instance().logout(); },
      .toggleFullScreen = {},
      .user = [] { return AppManager::instance().user(); },
      .logedIn = [] { return AppManager::instance().logedIn(); },
      .logedOut = [] { return AppManager::instance().logedOut(); },
  };
}

std::string ShellHost::userField(const std::string& key) {
  auto& host = current();
  // Without a user reader the record is a null Json, which is not an object, so the answer is an
  // empty string. A record lacking the key hands a null Json to toPlainText.
  Json record = host.user ? host.user() : Json();
  return record.is_object() ? toPlainText(record.value(key, Json())) : std::string();
}

std::string ShellHost::userName() {
  return userField("name");
}

bool ShellHost::isLogedIn() {
  return current().logedIn && current().logedIn();
}
bool ShellHost::isLogedOut() {
  return current().logedOut && current().logedOut();
}

}  // namespace qv
