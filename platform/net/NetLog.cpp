/*
 * Writes diagnostic lines to stderr while one process-wide flag, false at first, is on.
 */
#include "platform/net/NetLog.h"

#include <cstdio>

namespace qv {

namespace {
bool& verboseFlag() {
  static bool flag = false;
  return flag;
}
}  // namespace

void NetLog::setVerbose(bool verbose) {
  verboseFlag() = verbose;
}

bool NetLog::verbose() {
  return verboseFlag();
}

void NetLog::write(std::string_view where, std::string_view text) {
  if (!verboseFlag()) return;
  // The explicit lengths matter because a string_view need not end in a null.
  std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(where.size()), where.data(),
               static_cast<int>(text.size()), text.data());
}

}  // namespace qv
