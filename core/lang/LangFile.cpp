/*
 * Reads a language file in two passes: comments are cut out of the raw text, then what is left is
 * parsed as JSON limited in size and depth, and split into code and table.
 */
#include "core/lang/LangFile.h"

#include "platform/value/BoundedJson.h"

namespace qv {

namespace {
bool isBreak(char c) {
  return c == '\n' || c == '\r';
}
bool isBreakOrTab(char c) {
  return isBreak(c) || c == '\t';
}
}  // namespace

std::string LangFile::stripComments(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    bool comment = text[i] == '/' && i + 2 < text.size() && text[i + 1] == '/' && !isBreak(text[i + 2]);
    if (!comment) {
      out += text[i++];
      continue;
    }
    // Find the end: the comment needs a line break or tab after it, else it stays (last line).
    std::size_t end = i + 3;
    while (end < text.size() && !isBreakOrTab(text[end])) ++end;
    if (end >= text.size()) {
      out += text[i++];
      continue;
    }
    while (!out.empty() && out.back() == '\t') out.pop_back();
    while (end < text.size() && isBreakOrTab(text[end])) ++end;
    // With a tab, "// x" and a line feed between "1," and "2", the tab is popped from the output
    // and the line feed skipped, leaving "1,2".
    i = end;
  }
  return out;
}

std::optional<LangFile::Parsed> LangFile::parse(std::string_view text) {
  // Checked on the raw text, before stripComments() copies it.
  if (text.size() > kMaxBytes) return std::nullopt;
  auto result = parseBoundedJson(stripComments(text), {.maxBytes = kMaxBytes, .maxDepth = kMaxDepth});
  if (!result.value || !result.value->is_array() || result.value->size() < 2) return std::nullopt;
  const Json& code = (*result.value)[0];
  // A code that is not a string is taken as its plain text; elements after the second are ignored.
  return Parsed{code.is_string() ? code.get<std::string>() : toPlainText(code), (*result.value)[1]};
}

}  // namespace qv
