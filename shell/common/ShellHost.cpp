#include "shell/common/ShellHost.h"

#include "core/records/DataMapper.h"
#include "platform/value/Json.h"

namespace qv {

ShellHost& ShellHost::current() {
  static ShellHost host;
  return host;
}

void ShellHost::resetForTesting() { current() = ShellHost(); }

std::string ShellHost::userName() {
  auto& host = current();
  auto record = host.user ? host.user() : nullptr;
  if (!record) return {};
  return toPlainText(record->params().value("name", Json()));
}

bool ShellHost::isLogedIn() { return current().logedIn && current().logedIn(); }
bool ShellHost::isLogedOut() { return current().logedOut && current().logedOut(); }

}  // namespace qv
