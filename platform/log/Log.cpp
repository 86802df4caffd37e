/*
 * Passes each message to the installed sink or, without one, to stderr, with both the sink and the
 * verbose flag held in file-wide state.
 */
#include "platform/log/Log.h"

#include <cstdio>

namespace qv {

namespace {
bool verboseFlag = false;
Log::Sink& sink() {
  static Log::Sink current;
  return current;
}
const char* label(Log::Level level) {
  switch (level) {
    case Log::Level::Debug:
      return "debug";
    case Log::Level::Info:
      return "info";
    case Log::Level::Warning:
      return "warning";
    case Log::Level::Error:
      return "error";
  }
  return "";
}
}  // namespace

void Log::setVerbose(bool verbose) {
  verboseFlag = verbose;
}
bool Log::verbose() {
  return verboseFlag;
}
void Log::setSink(Sink newSink) {
  sink() = std::move(newSink);
}

void Log::write(Level level, std::string_view message, bool always) {
  // A sink receives every level even when not verbose; the flag and always decide only about
  // stderr.
  if (sink()) {
    sink()(level, message);
    return;
  }
  if (!verboseFlag && !always) return;
  // The explicit length is needed because a string_view may lack a terminating NUL.
  std::fprintf(stderr, "quarvyn %s: %.*s\n", label(level), static_cast<int>(message.size()), message.data());
}

}  // namespace qv
