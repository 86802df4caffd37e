#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qv {

// Diagnostics on stderr, shown only when verbose (the --verbose switch). Never pass a password,
// a session id or a token to it.
class Log {
 public:
  enum class Level { Debug, Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void setVerbose(bool verbose);
  static bool verbose();
  // Replaces stderr as the destination (tests capture lines through it); an empty sink restores it.
  static void setSink(Sink sink);

  static void debug(std::string_view message) { write(Level::Debug, message); }
  static void info(std::string_view message) { write(Level::Info, message); }
  static void warn(std::string_view message) { write(Level::Warning, message); }
  static void error(std::string_view message) { write(Level::Error, message); }
  // An error the user must find in the log even without --verbose (lost or damaged data).
  static void alert(std::string_view message) { write(Level::Error, message, true); }

 private:
  static void write(Level level, std::string_view message, bool always = false);
};

}  // namespace qv
