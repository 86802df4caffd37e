/*
 * Reads a chat line from JSON through the DataMapper fields, cuts its texts to what a view can
 * show, and formats it for display.
 */
#include "shell/chat/ChatMessage.h"

#include "core/lang/TextSource.h"
#include "core/util/DateFormat.h"
#include "core/util/StringUtil.h"
#include "platform/text/Utf8.h"

namespace qv {

ChatMessage::ChatMessage(const Json& data) {
  // Each field has to be bound before setData runs, and the cuts follow it because they work on
  // the filled members.
  field("id", id);
  field("userId", userId);
  field("name", name);
  field("from", from);
  field("displayAs", displayAs);
  field("message", message);
  field("code", code);
  field("group", group);
  setData(data, true);
  for (std::string* label : {&name, &from, &displayAs, &group}) *label = cut(*label, kMostNameChars);
  code = cut(code, kMostNameChars * 2);  // a language key
  message = cut(message, kMostLineChars);
}

std::string ChatMessage::cut(const std::string& text, std::size_t most) {
  // Sizes are in bytes: 64 two-byte characters take 128 bytes, fail this test, and still come back
  // whole from the cut at character 64.
  if (text.size() <= most) return text;  // a byte is at most a character
  return text.substr(0, utf8::byteOffset(text, most));
}

std::string ChatMessage::content() const {
  if (code.empty()) return message;
  auto texts = TextSource::current();
  std::string pattern = texts ? texts->text(code, 0) : code;
  return StringUtil::sprintf(pattern, {from});
}

std::string ChatMessage::fromName() const {
  return from.empty() ? displayAs : from;
}

std::string ChatMessage::formatedContent() const {
  return "[" + DateFormat::format("%H:%i:%s", date) + "] " + fromName() + ": " + content() + "\n";
}

std::int64_t ChatMessage::sortField() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

}  // namespace qv
