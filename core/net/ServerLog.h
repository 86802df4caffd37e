#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qv {

class Connection;

// The error report "feedback.serverLog": how the client tells the server about socket data it
// could not read and writes that failed. Reports quote stream data, so before they leave the
// values of secrets are blanked and the text is cut to a bounded length.
class ServerLog {
 public:
  static constexpr std::size_t kMaxReportBytes = 4096;
  static constexpr const char* kRedacted = "\"***\"";

  // The values of "pass", "guestPass", "sessionId" and "accessToken" replaced by "***",
  // in plain and in escaped JSON text.
  static std::string redact(std::string_view text);
  // Redacted, valid UTF-8, at most kMaxReportBytes bytes.
  static std::string prepare(std::string_view text);
  // Sends the prepared text as the remote call "feedback.serverLog" with no callbacks.
  static void send(const std::shared_ptr<Connection>& connection, std::string_view text);
  // Makes this report the destination of the failures the loop and the dispatchers catch: the
  // server hears "Uncaught failure in <where>", the failure's text goes to the error log. A text
  // shown with more placeholders than arguments is reported the same way, once per text.
  static void installFailureReporter();
};

}  // namespace qv
