#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Opens an address in the system browser. Only http and https addresses with a host, and mailto
// addresses, are opened; the address goes to the opener program as one argument, started
// directly (no shell), so nothing in it can become a command. Finished openers are reaped on the
// loop's timers.
class UrlOpener {
 public:
  static constexpr std::size_t kMaxLength = 2048;

  struct Config {
    std::string program = "xdg-open";  // looked up on PATH
  };

  UrlOpener();
  explicit UrlOpener(Config config) : config_(std::move(config)) {}

  static bool isAllowed(std::string_view address);
  // The opener's process id, or nothing when the address is refused or the program cannot start.
  std::optional<pid_t> open(const std::string& address);

 private:
  static void reapLater(pid_t pid);

  Config config_;
};

}  // namespace qv
