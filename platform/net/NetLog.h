#pragma once

#include <string_view>

namespace qv {

// Diagnostics of the network layers: stderr only, and only when switched on (--verbose).
// Callers pass texts that hold no password, session id or token.
class NetLog {
 public:
  static void setVerbose(bool verbose);
  static bool verbose();
  static void write(std::string_view where, std::string_view text);
};

}  // namespace qv
