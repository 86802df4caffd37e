/*
 * Turns error text into a bounded report and sends it as a remote call. prepare() blanks the
 * listed keys' values first and then cuts the text, and send() passes everything through it. The
 * installed reporters feed caught failures and placeholder mistakes into the same path.
 */
#include "core/net/ServerLog.h"

#include <array>
#include <set>

#include "core/net/Rpc.h"
#include "core/net/Utf8Text.h"
#include "core/util/StringUtil.h"
#include "platform/log/FailureBoundary.h"
#include "platform/log/Log.h"

namespace qv {

namespace {

constexpr std::array<std::string_view, 4> kSecretKeys = {"pass", "guestPass", "sessionId", "accessToken"};

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// End of the JSON value that starts at `at`, written with quotes `quote` ("\"" or "\\\"").
std::size_t valueEnd(std::string_view text, std::size_t at, std::string_view quote) {
  if (text.substr(at, quote.size()) == quote) {
    std::size_t i = at + quote.size();
    while (i < text.size()) {
      // In plain JSON a quote after a backslash belongs to the value, so "a\"b" ends at its last
      // quote.
      if (text.substr(i, quote.size()) == quote && (quote.size() > 1 || text[i - 1] != '\\'))
        return i + quote.size();
      ++i;
    }
    // A string without a closing quote runs to the end of the text, so a value cut short is
    // blanked whole.
    return text.size();
  }
  std::size_t i = at;
  while (i < text.size() && text[i] != ',' && text[i] != '}' && text[i] != ']' && !isSpace(text[i]) &&
         text[i] != '\\')
    ++i;
  return i;
}

}  // namespace

std::string ServerLog::redact(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  std::size_t copied = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '"') continue;
    // A backslash before the quote means JSON quoted inside another string, where the closing
    // quotes carry a backslash too.
    std::string_view quote = (i > 0 && text[i - 1] == '\\') ? "\\\"" : "\"";
    std::size_t keyStart = i + 1;
    for (std::string_view key : kSecretKeys) {
      if (text.substr(keyStart, key.size()) != key) continue;
      std::size_t at = keyStart + key.size();
      // The key must close right here, so "passport" does not count as "pass".
      if (text.substr(at, quote.size()) != quote) continue;
      at += quote.size();
      while (at < text.size() && isSpace(text[at])) ++at;
      if (at >= text.size() || text[at] != ':') continue;
      ++at;
      while (at < text.size() && isSpace(text[at])) ++at;
      std::size_t end = valueEnd(text, at, quote);
      // Copies up to the value, then writes the mask in its place: {"pass":"x","n":1} becomes
      // {"pass":"***","n":1}.
      result.append(text.substr(copied, at - copied));
      result += quote.size() > 1 ? "\\\"***\\\"" : kRedacted;
      copied = end;
      // The loop's own increment then continues at the first character after the value.
      i = end - 1;
      break;
    }
  }
  result.append(text.substr(std::min(copied, text.size())));
  return result;
}

std::string ServerLog::prepare(std::string_view text) {
  return Utf8Text::sanitize(redact(text), kMaxReportBytes);
}

void ServerLog::send(const std::shared_ptr<Connection>& connection, std::string_view text) {
  Rpc::execute(
      {.procedure = "feedback.serverLog", .params = {{"msg", prepare(text)}}, .connection = connection});
}

void ServerLog::installFailureReporter() {
  // As with every error report, the failure's own text stays on the device.
  FailureBoundary::setReporter([](const std::string& where, const std::string& what) {
    std::string message = "Uncaught failure in " + where;
    Log::error(redact(message + ": " + what));
    send(nullptr, message);
  });
  // A text shown with a placeholder it had no argument for is a fault of the code that shows it.
  StringUtil::setMissingArgumentReporter([](std::string_view format) {
    static std::set<std::string> told;
    // The format is remembered before anything is logged or sent, so a repeat raised during the
    // report itself also stops here.
    if (!told.insert(std::string(format)).second) return;
    std::string message = "A text has more placeholders than arguments: " + std::string(format);
    Log::error(message);
    send(nullptr, message);
  });
}

}  // namespace qv
