/*
 * Checks an address, hands it to an external program and collects that child's exit status later.
 * open runs isAllowed before anything is spawned, and reapLater then polls the child from the main
 * loop's timer, so the caller does not wait for it.
 */
#include "platform/native/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>

#include "platform/log/Log.h"
#include "platform/loop/Loop.h"

extern char** environ;

namespace qv {

namespace {

constexpr double kReapIntervalMs = 1000;

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // tolower is undefined for negative values, which a plain char may hold, hence the
           // casts.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

UrlOpener::UrlOpener() : config_(Config{}) {}

bool UrlOpener::isAllowed(std::string_view address) {
  if (address.empty() || address.size() > kMaxLength) return false;
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7F) return false;  // spaces and control characters never belong in one
  for (std::string_view scheme : {"http://", "https://"}) {
    if (!startsWithNoCase(address, scheme)) continue;
    std::string_view rest = address.substr(scheme.size());
    std::size_t hostEnd = rest.find_first_of("/?#");
    return hostEnd != 0 && !rest.empty();
  }
  return startsWithNoCase(address, "mailto:") && address.size() > 7;
}

std::optional<pid_t> UrlOpener::open(const std::string& address) {
  if (!isAllowed(address)) {
    Log::warn("url opener: refused an address that is not http, https or mailto");
    return std::nullopt;
  }
  std::string program = config_.program;
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (int failed = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ); failed != 0) {
    Log::warn("url opener: cannot start " + program);
    return std::nullopt;
  }
  reapLater(pid);
  return pid;
}

// waitpid returns 0 while the child still runs, which sets another timer; an exit or an error ends
// the polling.
void UrlOpener::reapLater(pid_t pid) {
  Loop::main().setTimeout(kReapIntervalMs, [pid] {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == 0) reapLater(pid);
  });
}

}  // namespace qv
